/*
 * Keeps the media library's last error code in one atomic, read and written whole.
 */
#include "medialib/images/last_error.h"

#include <atomic>

namespace {
std::atomic<int> lastError{0};
}

int GetLastMediaError() { return lastError.load(); }
void SetLastMediaError(int code) { lastError.store(code); }
