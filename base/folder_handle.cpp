/*
 * FolderHandle holds an open folder, as a descriptor on POSIX or as a checked path elsewhere, and
 * steps into child folders one name at a time without following links. FolderFileWriter makes a
 * file in such a folder under a fresh name from SaveTemporaryName. Its Commit then flushes, checks
 * the final name with FolderHandle::MayReplace and renames the temporary over it. The writer keeps
 * a pointer to the handle passed to Open, so that handle must stay alive and unmoved while the
 * writer holds a temporary. The calls go in the order Open, Write any number of times, then
 * Commit, and a failure at any step removes the temporary.
 */
#include "base/folder_handle.h"

#include "base/atomic_write.h"

#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
// openat, mkdirat, fstatat and renameat with O_NOFOLLOW have no std form: POSIX here only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace fs = std::filesystem;

namespace {
// The number of random temporary names Open tries. Only a name collision (EEXIST) leads to another
// try; any other error ends Open at once.
constexpr int kNameTries = 100;
}  // namespace

#if defined(__unix__) || defined(__APPLE__)

// Leaving the source at -1 means only one handle ever closes the descriptor.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// The self-move guard keeps the handle from closing the descriptor it is about to keep.
FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FolderHandle FolderHandle::Open(const fs::path& path) {
    FolderHandle folder;
    // Links in path are followed, since the caller chose it. A failed open leaves fd_ at -1, so
    // the handle is not Valid().
    folder.fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder;
}

bool FolderHandle::Valid() const { return fd_ >= 0; }

FolderHandle FolderHandle::Child(const std::string& name, std::string& why) const {
    FolderHandle child;
    // With O_NOFOLLOW and O_DIRECTORY, a link at name fails with ELOOP and a non-folder fails with
    // ENOTDIR; the message below relies on these.
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    child.fd_ = ::openat(fd_, name.c_str(), kFlags);
    if (child.fd_ < 0 && errno == ENOENT) {
        // Made by someone else in between is as good as made here.
        if (::mkdirat(fd_, name.c_str(), 0777) != 0 && errno != EEXIST) {
            why = "cannot create the folder " + name + " (" + std::strerror(errno) + ")";
            return child;
        }
        // The folder is opened again with the same flags after mkdirat, so a link placed at name
        // in between is still refused.
        child.fd_ = ::openat(fd_, name.c_str(), kFlags);
    }
    if (child.fd_ < 0) {
        why = errno == ELOOP || errno == ENOTDIR
                  ? name + " is a link or not a folder"
                  : "cannot open the folder " + name + " (" + std::strerror(errno) + ")";
    }
    return child;
}

bool FolderHandle::MayReplace(const std::string& name) const {
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW inspects a link itself, which is not S_ISREG and so gives false. A stat
    // error other than ENOENT also gives false. st_nlink above 1 means the file has another name,
    // possibly outside this folder.
    if (::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

FolderFileWriter::~FolderFileWriter() { Discard(); }

bool FolderFileWriter::Open(const FolderHandle& folder, const std::string& name) {
    // Discarding first means a writer that is opened again drops the temporary of its earlier
    // save.
    Discard();
    failed_ = false;
    if (!folder.Valid()) return false;
    for (int attempt = 0; attempt < kNameTries && fd_ < 0; ++attempt) {
        const std::string candidate = SaveTemporaryName(name);
        // 0666 lets the umask give the file the usual permission bits.
        fd_ = ::openat(folder.fd_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0666);
        if (fd_ >= 0) {
            temporary_ = candidate;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    if (fd_ < 0) return false;
    // folder_ and name_ are set only once a temporary exists, which is what Discard and Commit
    // rely on.
    folder_ = &folder;
    name_ = name;
    return true;
}

bool FolderFileWriter::Write(const std::uint8_t* bytes, std::size_t count) {
    if (fd_ < 0 || failed_) return false;
    // Short writes are continued and EINTR is retried. Any other failure sets failed_, which also
    // makes every later Write and Commit return false.
    while (count > 0) {
        const ssize_t written = ::write(fd_, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FolderFileWriter::Commit(std::string& why) {
    // std::exchange sets fd_ to -1 before close reports, so the Discard that follows a failed
    // close does not close the descriptor twice.
    if (fd_ < 0 || failed_ || ::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
        why = "cannot be written";
        Discard();
        return false;
    }
    // This is checked just before the rename, so a link, hard link or folder placed at name after
    // Open is refused rather than replaced.
    if (!folder_->MayReplace(name_)) {
        why = "something other than a plain file is in the way (a folder, link, hard link, pipe or device)";
        Discard();
        return false;
    }
    // Both names are relative to the same folder descriptor, so the rename stays in this folder
    // even if its path has been changed meanwhile.
    if (::renameat(folder_->fd_, temporary_.c_str(), folder_->fd_, name_.c_str()) != 0) {
        why = std::string("cannot be renamed into place (") + std::strerror(errno) + ")";
        Discard();
        return false;
    }
    // Clearing the name keeps the destructor's Discard from unlinking what is now the final file.
    temporary_.clear();
    ::fsync(folder_->fd_);  // the rename reaches the disk with its folder
    return true;
}

void FolderFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // The temporary is removed by name relative to the folder descriptor, not by path.
    if (!temporary_.empty() && folder_) ::unlinkat(folder_->fd_, temporary_.c_str(), 0);
    temporary_.clear();
}

#else

// Without POSIX every step goes by path: links are still refused when each step is checked, but a
// swap between the check and the use is not guarded against.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept : path_(std::exchange(other.path_, {})) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    path_ = std::exchange(other.path_, {});
    return *this;
}

FolderHandle::~FolderHandle() = default;

FolderHandle FolderHandle::Open(const fs::path& path) {
    FolderHandle folder;
    std::error_code error;
    // is_directory follows links. A path that is not a folder leaves path_ empty, which makes the
    // handle not Valid().
    if (fs::is_directory(path, error)) folder.path_ = path;
    return folder;
}

bool FolderHandle::Valid() const { return !path_.empty(); }

FolderHandle FolderHandle::Child(const std::string& name, std::string& why) const {
    FolderHandle child;
    const fs::path at = path_ / name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(at, error);
    // An error from create_directory is ignored because the check below decides the result.
    if (!fs::exists(status)) fs::create_directory(at, error);
    // The first status catches a link that was already there; the second, taken after any
    // creation, refuses a link or non-folder found there now.
    if (fs::is_symlink(status) || !fs::is_directory(fs::symlink_status(at, error))) {
        why = name + " is a link or not a folder";
        return child;
    }
    child.path_ = at;
    return child;
}

bool FolderHandle::MayReplace(const std::string& name) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path_ / name, error);
    if (!fs::exists(status)) return true;
    // If hard_link_count fails, its error value is not 1, so the answer is false.
    return fs::is_regular_file(status) && fs::hard_link_count(path_ / name, error) == 1;
}

FolderFileWriter::~FolderFileWriter() { Discard(); }

bool FolderFileWriter::Open(const FolderHandle& folder, const std::string& name) {
    Discard();
    failed_ = false;
    if (!folder.Valid()) return false;
    for (int attempt = 0; attempt < kNameTries && !file_; ++attempt) {
        const std::string candidate = SaveTemporaryName(name);
        // The "x" in the mode makes fopen fail when the name exists, which gives the exclusive
        // creation.
        file_ = std::fopen((folder.path_ / candidate).string().c_str(), "wbx");
        if (file_) temporary_ = candidate;
    }
    if (!file_) return false;
    folder_ = &folder;
    name_ = name;
    return true;
}

bool FolderFileWriter::Write(const std::uint8_t* bytes, std::size_t count) {
    if (!file_ || failed_) return false;
    if (std::fwrite(bytes, 1, count, file_) != count) failed_ = true;
    return !failed_;
}

bool FolderFileWriter::Commit(std::string& why) {
    const bool flushed =
        file_ && !failed_ && std::fflush(file_) == 0 && std::fclose(std::exchange(file_, nullptr)) == 0;
    if (!flushed) {
        why = "cannot be written";
        Discard();
        return false;
    }
    if (!folder_->MayReplace(name_)) {
        why = "something other than a plain file is in the way (a folder, link, hard link, pipe or device)";
        Discard();
        return false;
    }
    std::error_code error;
    // fs::rename replaces an existing file at name, which MayReplace has just allowed.
    fs::rename(folder_->path_ / temporary_, folder_->path_ / name_, error);
    if (error) {
        why = "cannot be renamed into place (" + error.message() + ")";
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void FolderFileWriter::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    if (!temporary_.empty() && folder_) fs::remove(folder_->path_ / temporary_, error);
    temporary_.clear();
}

#endif
