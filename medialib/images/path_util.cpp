/*
 * Path helpers that let names written with backslashes and drive letters work where "/" separates.
 * ModuleFolder finds the executable's folder and ProgramFilePath roots relative names there.
 * SplitPath cuts a path into drive, folder, name and extension. NativePath and NativeSavePath
 * decide, for reading and for writing, whether a backslash is a separator, and FileExists checks
 * through NativePath.
 */
#include "medialib/images/path_util.h"

#include <filesystem>
#include <system_error>

std::string ModuleFolder() {
    std::error_code ec;
#if defined(__linux__)
    // On Linux the executable's path comes from /proc/self/exe; elsewhere, or when that read
    // fails, the current directory is used instead.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
#else
    std::filesystem::path exe;
    ec = std::make_error_code(std::errc::not_supported);
#endif
    // If current_path fails too, folder is empty and the result is just "/".
    std::filesystem::path folder = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    std::string text = folder.string();
    if (text.empty() || (text.back() != '/' && text.back() != '\\')) text += '/';
    return text;
}

std::string ProgramFilePath(const std::string& name) {
    const bool absolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    return absolute ? NativePath(name) : ModuleFolder() + NativePath(name);
}

std::string SplitPath(std::string_view path, int part) {
    std::string_view drive;
    // Here only a letter before ':' is a drive. For example, part 1 of "C:\a\b.txt" is "\a\".
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const size_t slash = path.find_last_of("\\/");
    const std::string_view dir =
        slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the file part is searched for a dot, so "dir.v2/name" has no extension; "a.tar.gz"
    // gives the name "a.tar" and the extension "gz".
    const size_t dot = file.find_last_of('.');
    switch (part) {
    case 0: return std::string(drive);
    case 1: return std::string(dir);
    case 2: return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
    case 3: return dot == std::string_view::npos ? std::string() : std::string(file.substr(dot + 1));
    default: return std::string();
    }
}

namespace {

std::string WithSlashes(std::string_view path) {
    std::string converted(path);
    for (char& c : converted)
        if (c == '\\') c = '/';
    return converted;
}

}  // namespace

std::string NativePath(std::string_view path) {
#if defined(_WIN32)
    return std::string(path);
#else
    // A backslash is an ordinary character in a file name here: the name as written wins when
    // something of that name exists.
    if (path.find('\\') == std::string_view::npos) return std::string(path);
    std::error_code ec;
    // exists reports false on an error too, so a location that cannot be checked falls through to
    // the converted name.
    if (std::filesystem::exists(std::filesystem::path(std::string(path)), ec)) return std::string(path);
    return WithSlashes(path);
#endif
}

std::string NativeSavePath(std::string_view path) {
#if defined(_WIN32)
    return std::string(path);
#else
    if (path.find('\\') == std::string_view::npos) return std::string(path);
    const std::string converted = WithSlashes(path);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(converted).parent_path();
    // For example, "sub\out.pcx" becomes "sub/out.pcx" only when a folder named sub exists; a name
    // without a folder part keeps its backslash.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return converted;
    return std::string(path);
#endif
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(NativePath(path)), ec);
}
