/*
 * Reads a whole file into memory after checking its size against kMaxImageFileBytes, before any
 * buffer is allocated.
 */
#include "medialib/images/image_limits.h"

#include "medialib/images/path_util.h"

#include <filesystem>
#include <fstream>
#include <new>

FileReadResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::ifstream file(std::filesystem::path(NativePath(path)), std::ios::binary);
    if (!file) return FileReadResult::CannotOpen;
    // The size is found by seeking to the end and then back to the start. A tellg failure shows up
    // as a negative size.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0 || !file) return FileReadResult::ReadFailure;
    // A 600 MiB file, for example, gets TooLarge without being read.
    if (static_cast<std::uint64_t>(size) > kMaxImageFileBytes) return FileReadResult::TooLarge;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return FileReadResult::TooLarge;
    }
    // A zero-length file returns Ok with empty bytes. A short read clears the buffer so that no
    // partial data is left behind.
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        bytes.clear();
        return FileReadResult::ReadFailure;
    }
    return FileReadResult::Ok;
}
