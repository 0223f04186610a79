#pragma once

// The one way the suite saves a file: a save either replaces the whole file or leaves it as it was.
//
// The bytes go into a new temporary beside the target, made exclusively and never through a link,
// flushed to disk, given the old file's permission bits (a new file gets the usual ones), and
// renamed over the target; the folder is flushed after the rename. When the target is a symbolic
// link, the file it leads to is replaced and the link stays a link. Two saves of one file at once
// each use their own temporary, so the file ends as one of them, whole.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// True for a name (a file name without folder) that a save uses for its temporary; listings of
// the suite skip such names, which a save that was killed may leave behind.
bool IsSaveTemporaryName(std::string_view name);

// A new temporary name for a save of the file named fileName (no folder), random each call.
std::string SaveTemporaryName(std::string_view fileName);

// Writes bytes as the whole new content of path. False, the target untouched and no temporary
// left, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A save written in pieces (large outputs): Open, Write as often as needed, Commit. A writer that
// is destroyed without a successful Commit removes its temporary and leaves the target untouched.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Makes the temporary for a save to path. False when it cannot be made.
    bool Open(const std::filesystem::path& path);
    // Appends bytes to the temporary. False on a write failure; the save then can no longer commit.
    bool Write(std::string_view bytes);
    bool Write(const std::uint8_t* data, std::size_t size) {
        return Write(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    // Flushes the temporary and renames it over the target. False (and the temporary removed) on
    // any failure, or after a failed Write; the writer is closed either way.
    bool Commit();
    // Drops the save: the temporary is removed and the target stays as it was.
    void Discard();

    // The temporary while a save is open, for a writer that must seek in what it writes (the NVFF
    // streams of a package): it may write this file by its path between Open and Commit instead of
    // calling Write. Empty when no save is open.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

private:
    std::filesystem::path target_;     // the file to replace (a link's final target)
    std::filesystem::path temporary_;  // empty when no save is open
    bool failed_ = false;
#if defined(__unix__) || defined(__APPLE__)
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
#endif
};
