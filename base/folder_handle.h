#pragma once

// Writing below a folder that someone else may change at the same time (a package extracted
// into a shared folder). Each step is taken from an open folder handle, one name at a time and
// never through a link, so a folder swapped for a link after it was checked cannot send a file
// elsewhere. Files are made new under a save temporary name and renamed to their own name.
//
// This lives in base/ rather than platform/: the package tools (projects/) need it and may not
// use platform/, and like the atomic writer it is a few POSIX calls with no std form.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

class FolderHandle {
public:
    FolderHandle() = default;
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    // The folder at path (which the caller chose, links included). Not Valid() when it cannot be
    // opened as a folder.
    static FolderHandle Open(const std::filesystem::path& path);
    bool Valid() const;

    // The folder name (one part, no separator) inside this one, made when missing. Not Valid(),
    // with the reason in why, when name is a link, is not a folder or cannot be made.
    FolderHandle Child(const std::string& name, std::string& why) const;

    // True when nothing is at name, or a plain file: a regular file, not a link, with no other
    // name (a hard link would reach a file outside the folder). False for anything else.
    bool MayReplace(const std::string& name) const;

private:
    friend class FolderFileWriter;
#if defined(__unix__) || defined(__APPLE__)
    int fd_ = -1;
#else
    std::filesystem::path path_;
#endif
};

// A new file name in a folder: written under a save temporary made exclusively (never through a
// link), then flushed and renamed to name. Destroyed without a successful Commit, it removes the
// temporary and leaves whatever was at name.
class FolderFileWriter {
public:
    FolderFileWriter() = default;
    FolderFileWriter(const FolderFileWriter&) = delete;
    FolderFileWriter& operator=(const FolderFileWriter&) = delete;
    ~FolderFileWriter();

    bool Open(const FolderHandle& folder, const std::string& name);
    bool Write(const std::uint8_t* bytes, std::size_t count);
    // False, with the reason in why, when the bytes cannot be flushed or something other than a
    // plain file (see FolderHandle::MayReplace) has taken the name meanwhile.
    bool Commit(std::string& why);

private:
    void Discard();

    const FolderHandle* folder_ = nullptr;
    std::string name_;
    std::string temporary_;
    bool failed_ = false;
#if defined(__unix__) || defined(__APPLE__)
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
#endif
};
