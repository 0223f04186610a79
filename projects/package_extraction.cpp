/*
 * Extracts an Internet package's members below a folder in two phases. First every name becomes a
 * checked relative path, the paths are compared with letter case folded, and the stated lengths
 * are checked against free space and the large-size limit. Only then is each member written, by
 * walking folder handles from the opened root. The first failure stops the run with its reason in
 * error; members already written are not removed.
 */
#include "projects/package_extraction.h"

#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/folder_handle.h"
#include "projects/internet_package_reader.h"

namespace fs = std::filesystem;

std::optional<fs::path> MemberRelativePath(const std::string& name, std::string& why) {
    if (name.empty()) {
        why = "the name is empty";
        return std::nullopt;
    }
    // A colon refuses both drive prefixes such as "C:" and stray colons inside a name.
    if (name.find(':') != std::string::npos) {
        why = "the name holds a drive or a character no file name may hold";
        return std::nullopt;
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            why = "the name holds a control character";
            return std::nullopt;
        }
    }
    if (name.front() == '\\' || name.front() == '/') {
        why = "the name is absolute";
        return std::nullopt;
    }
    fs::path relative;
    std::size_t start = 0;
    // Using <= lets a trailing separator produce a final empty part, which is refused: "a\b/"
    // gives a, b and "". Doubled separators are refused the same way.
    while (start <= name.size()) {
        // When no separator is left, find returns npos, which is clamped to the end, so the rest
        // of the name becomes the last part.
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            why = "the name has an empty, \".\" or \"..\" part";
            return std::nullopt;
        }
        relative /= part;
        // After the last part, start passes the end of the name, and the loop ends.
        start = end + 1;
    }
    return relative;
}

namespace {

// A name as the system packages are made for compares it: letter case does not count.
std::string FoldedKey(const fs::path& relative) {
    std::string key;
    for (const fs::path& part : relative) {
        if (!key.empty()) key += '/';
        // Only ASCII letters are folded; the parts are joined with '/' whatever separator the
        // platform uses.
        for (const char c : part.string()) key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

// Refuses two members that would be one file, or a file where another member needs a folder.
bool CheckNamesApart(const std::vector<fs::path>& paths, const std::vector<PackageMember>& members,
                     std::string& error) {
    std::unordered_map<std::string, std::size_t> files;
    std::unordered_map<std::string, std::size_t> folders;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string key = FoldedKey(paths[i]);
        const auto [at, added] = files.emplace(key, i);
        const auto folder = folders.find(key);
        // A clash is either a repeated file key or a file key that an earlier member already uses
        // as a folder. For example, "a/b" followed by "A" is refused here.
        if (!added || folder != folders.end()) {
            const std::size_t other = added ? folder->second : at->second;
            error =
                "members \"" + members[other].name + "\" and \"" + members[i].name + "\" name the same file";
            return false;
        }
        for (std::size_t slash = key.find('/'); slash != std::string::npos;
             slash = key.find('/', slash + 1)) {
            folders.emplace(key.substr(0, slash), i);
        }
    }
    // This catches the opposite order, where the file came first: "A" followed by "a\b" records
    // folder "a", which matches file "a".
    for (const auto& [key, i] : folders) {
        const auto file = files.find(key);
        if (file != files.end()) {
            error = "member \"" + members[file->second].name + "\" is also a folder of \"" + members[i].name +
                    "\"";
            return false;
        }
    }
    return true;
}

bool CheckRoom(const std::vector<PackageMember>& members, const fs::path& folder, bool force,
               std::string& error) {
    std::uint64_t total = 0;
    // The sum uses the lengths the package states, not the bytes actually expanded.
    for (const PackageMember& member : members) total += member.originalLength;
    std::error_code failure;
    const fs::space_info space = fs::space(folder, failure);
    // When the free space cannot be read, only the size limit below still applies.
    if (!failure && total > space.available) {
        error = "the members need " + std::to_string(total) + " bytes, but only " +
                std::to_string(space.available) + " are free in " + folder.string();
        return false;
    }
    if (total > kLargeExtractionBytes && !force) {
        error = "the members expand to " + std::to_string(total) + " bytes, more than " +
                std::to_string(kLargeExtractionBytes >> 30) + " GiB; extract with --force to go on";
        return false;
    }
    return true;
}

// Extracts member index into the folder walked from root along relative.
bool ExtractMember(InternetPackageReader& reader, std::size_t index, const FolderHandle& root,
                   const fs::path& relative, const ExtractOptions& options, std::string& error) {
    const std::string& name = reader.Members()[index].name;
    // Walked owns the handle of the current folder, and folder points either at root or at walked.
    // Each step opens the next part below the previous one, and the last part is left as the file
    // name.
    FolderHandle walked;
    const FolderHandle* folder = &root;
    std::string why;
    for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
        walked = folder->Child(part->string(), why);
        if (!walked.Valid()) {
            error = "member \"" + name + "\" is refused: " + why;
            return false;
        }
        folder = &walked;
    }
    // The hook runs once the member's folder is open and before its file is checked and written.
    if (options.beforeMember) options.beforeMember(name);
    const std::string fileName = relative.filename().string();
    if (!folder->MayReplace(fileName)) {
        error = "member \"" + name +
                "\" is refused: something other than a plain file is in the way "
                "(a folder, link, hard link, pipe or device)";
        return false;
    }
    FolderFileWriter out;
    if (!out.Open(*folder, fileName)) {
        error = "member \"" + name + "\" cannot be written";
        return false;
    }
    bool writeFailed = false;
    const bool expanded = reader.Expand(index, [&](const std::uint8_t* bytes, std::size_t count) {
        // Returning false stops the expansion when a write fails, and writeFailed tells that stop
        // apart from a fault in the package.
        writeFailed = !out.Write(bytes, count);
        return !writeFailed;
    });
    if (!expanded && !writeFailed) {
        error = reader.Error();
        return false;
    }
    // Commit runs only when every write succeeded, and its reason in why is reported when it
    // fails.
    if (writeFailed || !out.Commit(why)) {
        error = "member \"" + name + "\" " + (writeFailed ? "cannot be written" : why);
        return false;
    }
    return true;
}

}  // namespace

bool ExtractPackage(InternetPackageReader& reader, const fs::path& folder, std::string& error,
                    const ExtractOptions& options) {
    std::vector<fs::path> paths;
    for (const PackageMember& member : reader.Members()) {
        std::string why;
        auto relative = MemberRelativePath(member.name, why);
        if (!relative) {
            error = "member \"" + member.name + "\" is refused: " + why;
            return false;
        }
        paths.push_back(std::move(*relative));
    }
    // Every name is refused or cleared before anything on disk is touched.
    if (!CheckNamesApart(paths, reader.Members(), error)) return false;
    std::error_code failure;
    // The folder is created before CheckRoom because fs::space needs an existing path; otherwise
    // the free-space check would be skipped.
    fs::create_directories(folder, failure);
    if (failure) {
        error = folder.string() + ": cannot be created (" + failure.message() + ")";
        return false;
    }
    if (!CheckRoom(reader.Members(), folder, options.force, error)) return false;
    const FolderHandle root = FolderHandle::Open(folder);
    if (!root.Valid()) {
        error = folder.string() + ": cannot be opened as a folder";
        return false;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!ExtractMember(reader, i, root, paths[i], options, error)) return false;
    }
    return true;
}
