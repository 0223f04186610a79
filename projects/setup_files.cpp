/*
 * Carries out the deletes and copies of a Make without stepping through symbolic links: entries
 * are judged by their symlink status, and folders are listed through ListFolder in sorted order.
 * Each failure is appended to problems as one sentence, and the walk goes on. Copying runs
 * CopyTree, then CopyFolder, then CopyRegularFile, then CopyBytes. A media link is first resolved
 * by LinkedFile and must stay inside root. RemoveBelow and CopyFolder recurse, each stopping past
 * kMaxDepth levels.
 */
#include "projects/setup_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "base/file_read.h"

namespace fs = std::filesystem;

namespace {

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Deeper trees than this are not walked: a media folder of a presentation is never so deep, and
// the walk must not run out of stack on a hostile one.
constexpr int kMaxDepth = 128;

using Entries = std::vector<fs::directory_entry>;

// The entries of folder in name order; none, with the problem noted, when it cannot be listed.
std::optional<Entries> ListFolder(const fs::path& folder, Problems& problems) {
    Entries entries;
    std::error_code failure;
    // The loop stops at the first error from construction or increment. The entries gathered
    // before it are then dropped below, so a partly listed folder counts as unlistable.
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        entries.push_back(*it);
    }
    if (failure) {
        problems.push_back(folder.string() + " cannot be listed");
        return std::nullopt;
    }
    // All entries share one parent, so comparing whole paths orders them by file name, byte by
    // byte: "Z.bmp" sorts before "a.bmp".
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return entries;
}

bool IsPlainFile(const fs::directory_entry& entry) {
    std::error_code ignored;
    // With symlink_status a link is never a regular file, so DeleteFilesIn handles links through
    // its own test.
    const fs::file_status status = entry.symlink_status(ignored);
    if (!fs::is_regular_file(status)) return false;
    const std::string name = entry.path().filename().string();
    const bool hidden = !name.empty() && name.front() == '.';
    // Only the owner write bit is looked at; group and other bits do not make a file read-only
    // here.
    const bool readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
    return !hidden && !readOnly;
}

void RemoveOne(const fs::path& path, Problems& problems) {
    std::error_code failure;
    fs::remove(path, failure);
    if (failure) problems.push_back(path.string() + " cannot be removed");
}

// depth is 0 for the folder RemoveTree was given, so a folder more than kMaxDepth levels below it
// is reported and left with its contents.
void RemoveBelow(const fs::path& folder, int depth, Problems& problems) {
    if (depth > kMaxDepth) {
        problems.push_back(folder.string() + " is nested too deeply to be removed");
        return;
    }
    const std::optional<Entries> entries = ListFolder(folder, problems);
    if (!entries) return;
    for (const fs::directory_entry& entry : *entries) {
        std::error_code ignored;
        // symlink_status never looks through a link, so a link to a folder is removed as a link.
        if (fs::is_directory(entry.symlink_status(ignored))) RemoveBelow(entry.path(), depth + 1, problems);
        // A folder is removed after its contents. If anything below it stayed, this removal of the
        // non-empty folder also fails and adds its own problem.
        RemoveOne(entry.path(), problems);
    }
}

// Copies the bytes of an opened source into a file that must not exist yet: "x" makes the open
// fail rather than write through a link someone put there.
bool CopyBytes(std::FILE* in, const fs::path& to, std::string& error) {
    std::error_code ignored;
    // symlink_status also sees a dangling link. Whatever is there is removed so that the exclusive
    // open below can succeed.
    if (fs::exists(fs::symlink_status(to, ignored)) && !fs::remove(to, ignored)) {
        error = to.string() + " cannot be replaced";
        return false;
    }
    FilePointer out(std::fopen(to.string().c_str(), "wbx"), &std::fclose);
    if (!out) {
        error = to.string() + " cannot be created";
        return false;
    }
    // One chunk of 1 << 20 = 1048576 bytes is reused for every read.
    std::vector<char> chunk(std::size_t{1} << 20);
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (std::ferror(in)) {
            error = "the source of " + to.string() + " cannot be read";
            return false;
        }
        if (got > 0 && std::fwrite(chunk.data(), 1, got, out.get()) != got) {
            error = to.string() + " cannot be written";
            return false;
        }
        // After the ferror check, a short read means end of file. A file of exactly 1048576 bytes
        // fills one chunk, and the next read returns 0 and ends the loop.
        if (got < chunk.size()) break;
    }
    // release hands the stream to fclose so the unique_ptr does not close it again. Buffered bytes
    // are flushed here, so a write error can show only at this point.
    if (std::fclose(out.release()) != 0) {
        error = to.string() + " cannot be written";
        return false;
    }
    return true;
}

bool CopyRegularFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::FILE* opened = nullptr;
    const FileReadResult result = OpenRegularFile(from, opened);
    if (result != FileReadResult::Ok) {
        error = "cannot read " + from.string() + ": " + std::string(FileReadMessage(result));
        return false;
    }
    FilePointer in(opened, &std::fclose);
    // A failed copy removes whatever was written at to, so no partial file is left under the final
    // name.
    if (!CopyBytes(in.get(), to, error)) {
        std::error_code ignored;
        fs::remove(to, ignored);
        return false;
    }
    return true;
}

// Compares path elements, not characters, so "/a/bc" is not inside "/a/b". A path equal to root
// counts as inside.
bool IsInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the trailing empty part of "folder/"
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// The file a link in the media folder stands for, or empty with the reason when it is refused.
fs::path LinkedFile(const fs::path& link, const fs::path& root, std::string& why) {
    std::error_code failure;
    // canonical resolves every link and requires the target to exist, so a dangling link or a loop
    // ends here.
    const fs::path target = fs::canonical(link, failure);
    if (failure) {
        why = link.string() + ": a link that leads nowhere is not copied";
        return {};
    }
    // target is canonical, so a link like "x/../../secret" is judged by where it really ends up.
    if (!IsInside(target, root)) {
        why = link.string() + ": a link that leads outside the media folder is not copied";
        return {};
    }
    // Checked on the resolved target, so a link to a folder (for example back to the media root)
    // is refused here.
    if (!fs::is_regular_file(target, failure)) {
        why = link.string() + ": a link to anything but a file is not copied";
        return {};
    }
    return target;
}

void CopyFolder(const fs::path& from, const fs::path& to, const fs::path& root, const CopyNotice& notice,
                int depth, Problems& problems) {
    if (depth > kMaxDepth) {
        problems.push_back(from.string() + " is nested too deeply to be copied");
        return;
    }
    const std::optional<Entries> entries = ListFolder(from, problems);
    if (!entries) return;
    std::vector<fs::directory_entry> folders;
    bool made = false;
    for (const fs::directory_entry& entry : *entries) {
        std::error_code ignored;
        const fs::file_status status = entry.symlink_status(ignored);
        // A link to a folder is not a directory by symlink status. It goes down the file path
        // below, where LinkedFile refuses it.
        if (fs::is_directory(status)) {
            folders.push_back(entry);
            continue;
        }
        // The destination folder is made lazily at the first non-folder entry. If it cannot be
        // made, the rest of this folder and all its subfolders are abandoned, with MakePath's
        // problem noted.
        if (!made && !(made = MakePath(to, problems))) return;
        const std::string name = entry.path().filename().string();
        // The notice fires before the entry is checked, so refused links and special files are
        // announced too.
        if (notice) notice(name);
        fs::path source = entry.path();
        std::string error;
        if (fs::is_symlink(status)) {
            source = LinkedFile(entry.path(), root, error);
            if (source.empty()) {
                problems.push_back(error);
                continue;
            }
        } else if (!fs::is_regular_file(status)) {
            problems.push_back(entry.path().string() + " is not a regular file and is not copied");
            continue;
        }
        // The copy takes the link's own name, not its target's: a link "inside.bmp" to "sub/b.bmp"
        // becomes a plain file "inside.bmp".
        if (!CopyRegularFile(source, to / name, error)) problems.push_back(error);
    }
    for (const fs::directory_entry& folder : folders) {
        // Subfolders are copied only after every file of this folder, in the order ListFolder
        // gave.
        CopyFolder(folder.path(), to / folder.path().filename(), root, notice, depth + 1, problems);
    }
}

}  // namespace

bool IsLink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

void DeleteFilesIn(const fs::path& folder, Problems& problems) {
    // The folder's own link status is checked first, so a linked folder's contents are never
    // listed or deleted.
    if (IsLink(folder)) return;
    const std::optional<Entries> entries = ListFolder(folder, problems);
    if (!entries) return;
    for (const fs::directory_entry& entry : *entries) {
        std::error_code ignored;
        // Links of any kind, including links to folders, are removed as links. Real subfolders,
        // hidden files and read-only files are skipped.
        if (entry.is_symlink(ignored) || IsPlainFile(entry)) RemoveOne(entry.path(), problems);
    }
}

bool RemoveTree(const fs::path& folder, Problems& problems) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(folder, ignored);
    if (!fs::exists(status)) return true;
    // Only problems added from here on count, so earlier problems in the same list do not make
    // this call report failure.
    const std::size_t before = problems.size();
    // A link to a folder is not a directory by symlink status, so only the link itself is removed
    // by RemoveOne.
    if (fs::is_directory(status)) RemoveBelow(folder, 0, problems);
    // The folder itself is removed only when everything below it went. Otherwise the failures
    // below are the only problems reported.
    if (problems.size() == before) RemoveOne(folder, problems);
    return problems.size() == before;
}

bool MakePath(const fs::path& path, Problems& problems) {
    std::error_code failure;
    fs::create_directories(path, failure);
    // create_directories accepts a link to a folder as the last part; the copy must not write
    // through one.
    if (failure || IsLink(path) || !fs::is_directory(path, failure)) {
        problems.push_back(path.string() + " cannot be made as a folder");
        return false;
    }
    return true;
}

void CopyTree(const fs::path& from, const fs::path& to, const fs::path& root, const CopyNotice& notice,
              Problems& problems) {
    std::error_code ignored;
    // is_directory follows links here, so a missing from, or one that is not a folder, copies
    // nothing and adds no problem.
    if (!fs::is_directory(from, ignored)) return;
    CopyFolder(from, to, root, notice, 0, problems);
}

bool CopyWholeFile(const fs::path& from, const fs::path& to, std::string& error) {
    if (!CopyRegularFile(from, to, error)) return false;
    std::error_code failure;
    // fs::status follows links, so the bits come from the file from leads to. They are applied
    // only after the bytes are copied, so a permission failure leaves the copied file at to.
    const fs::perms bits = fs::status(from, failure).permissions();
    if (!failure) fs::permissions(to, bits, failure);
    if (failure) {
        error = to.string() + ": its permissions cannot be set";
        return false;
    }
    return true;
}
