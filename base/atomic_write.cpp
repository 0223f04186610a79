#include "base/atomic_write.h"

#include <chrono>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
// Exclusive creation that never follows a link, fsync and fchmod have no std form: POSIX here only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

// Temporaries are hidden names ending in this suffix: ".NAME.RANDOM.tvsave~".
constexpr std::string_view kTemporarySuffix = ".tvsave~";
// Long names are cut in the temporary so that it stays within the system's name limit.
constexpr std::size_t kMaxNamePart = 120;
constexpr int kMaxLinkDepth = 40;
constexpr int kNameTries = 100;

// The file that a save to path replaces: path itself, or the file at the end of the links it names.
bool ResolveTarget(const fs::path& path, fs::path& target) {
    target = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return true;
        const fs::path link = fs::read_symlink(target, error);
        if (error) return false;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return false;  // a loop of links
}

// Something that exists at target and is not a regular file (a folder, a device) is never replaced.
bool MayReplace(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

std::string RandomPart() {
    static thread_local std::mt19937_64 generator(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string part(12, '0');
    for (char& c : part) c = kDigits[generator() % 36];
    return part;
}

fs::path TemporaryFor(const fs::path& target) {
    return target.parent_path() / SaveTemporaryName(target.filename().string());
}

}  // namespace

std::string SaveTemporaryName(std::string_view fileName) {
    return "." + std::string(fileName.substr(0, kMaxNamePart)) + "." + RandomPart() +
           std::string(kTemporarySuffix);
}

bool IsSaveTemporaryName(std::string_view name) {
    return name.size() > kTemporarySuffix.size() + 1 && name.front() == '.' &&
           name.ends_with(kTemporarySuffix);
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFileWriter writer;
    return writer.Open(path) && writer.Write(bytes) && writer.Commit();
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

#if defined(__unix__) || defined(__APPLE__)

bool AtomicFileWriter::Open(const fs::path& path) {
    Discard();
    failed_ = false;
    if (path.empty() || !ResolveTarget(path, target_) || target_.filename().empty() || !MayReplace(target_))
        return false;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const fs::path candidate = TemporaryFor(target_);
        // 0666 lets the umask give a new file the usual permission bits.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = candidate;
            break;
        }
        if (errno != EEXIST) return false;
    }
    if (fd_ < 0) return false;
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        Discard();
        return false;
    }
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0 || failed_ || ::fsync(fd_) != 0) {
        Discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    // The rename itself reaches the disk only with the folder; a system that cannot flush a folder
    // still has a complete save, so a failure here does not fail it.
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

#else

// Without POSIX the temporary is still made exclusively ("x"), but links are not guarded against
// and nothing is flushed beyond the C library.
bool AtomicFileWriter::Open(const fs::path& path) {
    Discard();
    failed_ = false;
    if (path.empty() || !ResolveTarget(path, target_) || target_.filename().empty() || !MayReplace(target_))
        return false;
    for (int attempt = 0; attempt < kNameTries && !file_; ++attempt) {
        const fs::path candidate = TemporaryFor(target_);
        file_ = std::fopen(candidate.string().c_str(), "wbx");
        if (file_) temporary_ = candidate;
    }
    if (!file_) return false;
    std::error_code error;
    const fs::file_status old = fs::status(target_, error);
    if (!error && fs::is_regular_file(old)) fs::permissions(temporary_, old.permissions(), error);
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (!file_ || failed_) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

bool AtomicFileWriter::Commit() {
    if (!file_ || failed_ || std::fflush(file_) != 0) {
        Discard();
        return false;
    }
    std::FILE* file = file_;
    file_ = nullptr;
    std::error_code error;
    if (std::fclose(file) == 0)
        fs::rename(temporary_, target_, error);
    else
        error = std::make_error_code(std::errc::io_error);
    const bool ok = !error;
    if (!ok) fs::remove(temporary_, error);
    temporary_.clear();
    return ok;
}

void AtomicFileWriter::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    if (!temporary_.empty()) fs::remove(temporary_, error);
    temporary_.clear();
}

#endif
