#pragma once

// Reading a whole file that a user or another machine handed over: only a regular file is read,
// never a pipe, folder or device (reading one could wait forever), and never more than a cap.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class FileReadResult { Ok, CannotOpen, NotRegularFile, TooLarge, ReadFailure };

// Reads the whole regular file at path into bytes (cleared on any failure). A file larger than
// maxBytes is refused before anything is allocated.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                             std::uint64_t maxBytes);
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::uint64_t maxBytes);

// Opens a regular file for reading from any position (a package read member by member); refuses
// what ReadWholeFile refuses, without waiting on a pipe. On Ok the caller owns file and closes it
// with std::fclose; otherwise file is null.
FileReadResult OpenRegularFile(const std::filesystem::path& path, std::FILE*& file);

// A short English text for a result, fit to follow "cannot read FILE: ".
std::string_view FileReadMessage(FileReadResult result);
