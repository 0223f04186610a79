#pragma once

#include <cstdint>
#include <string_view>

// One scanned token. Positions count characters from 1; tokens read from TVData.bin have 0.
// A token takes 32 bytes, since a script may hold millions; its text is a view into the
// TextArena of the reader that made it, valid until that reader reads again.
struct CToken {
    int32_t kind = 0;
    int32_t value = 0;  // the number of an integer token, else 0
    int32_t start = 0;
    int32_t end = 0;
    std::string_view text;  // identifier as written, string after escapes, or comment body
};
