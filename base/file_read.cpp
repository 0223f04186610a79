/*
 * Reads a whole regular file into a byte vector or string, or opens one as a stream for reads at
 * any position, and refuses anything else. Each entry point first classifies the path by name with
 * CheckKind. On POSIX it then opens with O_NONBLOCK and checks the opened descriptor again with
 * fstat, so something swapped in after the name check is still caught; elsewhere it reads by path
 * with std streams. The size cap is tested before any allocation, and on every failure
 * ReadWholeFile leaves the buffer empty with its storage released.
 */
#include "base/file_read.h"

#include <new>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
// Opening without waiting on a pipe (O_NONBLOCK) and checking what was opened (fstat) have no std
// form: POSIX here only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <fstream>
#endif

namespace fs = std::filesystem;

namespace {

// Checked before opening, so that a pipe or folder is never opened for reading at all.
FileReadResult CheckKind(const fs::path& path) {
    // A failed status call reports file_type::none, so it and a missing path both give CannotOpen.
    // fs::status follows links, so a link to a regular file is Ok, while folders, pipes and
    // devices give NotRegularFile.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none) {
        return FileReadResult::CannotOpen;
    }
    return status.type() == fs::file_type::regular ? FileReadResult::Ok : FileReadResult::NotRegularFile;
}

// Turns std::bad_alloc into false, so a size under the cap that memory still cannot hold is
// reported as TooLarge instead of throwing. It serves both the vector and the string buffer.
template <typename Buffer>
bool Allocate(Buffer& bytes, std::uint64_t size) {
    try {
        bytes.resize(static_cast<std::size_t>(size));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

#if defined(__unix__) || defined(__APPLE__)

// Closes the descriptor on every early return; a caller that hands the descriptor on sets fd to -1
// first.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens path for reading and checks that what was opened is a regular file. O_NONBLOCK: a pipe
// swapped in after the check by name must not hold the open; fstat then refuses it.
FileReadResult OpenChecked(const fs::path& path, FdCloser& opened, std::uint64_t& size) {
    // O_NOCTTY keeps a terminal device that was swapped in from becoming the controlling terminal
    // before fstat refuses it.
    opened.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened.fd < 0) return FileReadResult::CannotOpen;
    struct stat info {};
    if (::fstat(opened.fd, &info) != 0) return FileReadResult::ReadFailure;
    if (!S_ISREG(info.st_mode)) return FileReadResult::NotRegularFile;
    // A negative size is refused before the cast to unsigned, which would turn it into a huge
    // value.
    if (info.st_size < 0) return FileReadResult::ReadFailure;
    size = static_cast<std::uint64_t>(info.st_size);
    return FileReadResult::Ok;
}

template <typename Buffer>
FileReadResult ReadInto(const fs::path& path, Buffer& bytes, std::uint64_t maxBytes) {
    FdCloser closer{-1};
    std::uint64_t size = 0;
    const FileReadResult opened = OpenChecked(path, closer, size);
    if (opened != FileReadResult::Ok) return opened;
    const int fd = closer.fd;
    // SIZE_MAX matters where size_t is 32 bits, since a 5 GiB file fits in uint64_t but not in a
    // buffer. With maxBytes at 1 MiB, a 2 MiB file is refused here before anything is allocated.
    if (size > maxBytes || size > SIZE_MAX) return FileReadResult::TooLarge;
    if (!Allocate(bytes, size)) return FileReadResult::TooLarge;
    std::size_t done = 0;
    // Short reads are continued and EINTR is retried. A result of 0 before the buffer is full
    // means the file shrank after fstat, which gives ReadFailure. Bytes added after fstat are
    // never read.
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return FileReadResult::ReadFailure;  // shrunk while read, or an I/O error
        done += static_cast<std::size_t>(got);
    }
    return FileReadResult::Ok;
}

FileReadResult OpenForPositionedReads(const fs::path& path, std::FILE*& file) {
    FdCloser closer{-1};
    std::uint64_t size = 0;
    const FileReadResult opened = OpenChecked(path, closer, size);
    if (opened != FileReadResult::Ok) return opened;
    // If fdopen fails, closer still owns the descriptor and closes it on return.
    file = ::fdopen(closer.fd, "rb");
    if (!file) return FileReadResult::CannotOpen;
    closer.fd = -1;  // the stream owns it now
    return FileReadResult::Ok;
}

#else

template <typename Buffer>
FileReadResult ReadInto(const fs::path& path, Buffer& bytes, std::uint64_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return FileReadResult::ReadFailure;
    if (size > maxBytes || size > SIZE_MAX) return FileReadResult::TooLarge;
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileReadResult::CannotOpen;
    if (!Allocate(bytes, size)) return FileReadResult::TooLarge;
    // The size 0 case skips the read, so the data pointer of an empty buffer is never used.
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return FileReadResult::ReadFailure;
    }
    return FileReadResult::Ok;
}

FileReadResult OpenForPositionedReads(const fs::path& path, std::FILE*& file) {
    // Here only the CheckKind done by OpenRegularFile guards what is opened.
    file = std::fopen(path.string().c_str(), "rb");
    return file ? FileReadResult::Ok : FileReadResult::CannotOpen;
}

#endif

// Clearing first means a buffer handed in with old content never keeps any on failure.
// shrink_to_fit gives back memory from a large allocation whose read later failed.
template <typename Buffer>
FileReadResult ReadWhole(const fs::path& path, Buffer& bytes, std::uint64_t maxBytes) {
    bytes.clear();
    FileReadResult result = CheckKind(path);
    if (result == FileReadResult::Ok) result = ReadInto(path, bytes, maxBytes);
    if (result != FileReadResult::Ok) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return result;
}

}  // namespace

FileReadResult ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes, std::uint64_t maxBytes) {
    return ReadWhole(path, bytes, maxBytes);
}

FileReadResult ReadWholeFile(const fs::path& path, std::string& bytes, std::uint64_t maxBytes) {
    return ReadWhole(path, bytes, maxBytes);
}

FileReadResult OpenRegularFile(const fs::path& path, std::FILE*& file) {
    // Set before any check, so the caller sees null on every failure path.
    file = nullptr;
    FileReadResult result = CheckKind(path);
    if (result == FileReadResult::Ok) result = OpenForPositionedReads(path, file);
    return result;
}

std::string_view FileReadMessage(FileReadResult result) {
    switch (result) {
    case FileReadResult::Ok: return "read";
    case FileReadResult::CannotOpen: return "the file does not exist or cannot be opened";
    case FileReadResult::NotRegularFile: return "not a regular file (a folder, pipe or device)";
    case FileReadResult::TooLarge: return "the file is too large";
    case FileReadResult::ReadFailure: return "the file could not be read";
    }
    // Reached only for a value outside the listed enumerators.
    return "the file could not be read";
}
