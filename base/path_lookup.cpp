/*
 * Finds an existing regular file by a name relative to a folder, matching each part of the name
 * exactly or else without regard to letter case. Separators in the folder and the name are turned
 * into '/'. FindExistingFile tries the exact path first. Otherwise it walks the name part by part
 * through FindPart, which skips save temporaries and takes the first match in sorted order when
 * several names differ only in case.
 */
#include "base/path_lookup.h"

#include "base/atomic_write.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The bytes are cast to unsigned char before std::tolower, which is undefined for negative
    // values. The comparison is one byte at a time under the current C locale.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of folder named part, exactly or else ignoring case; empty when there is none.
fs::path FindPart(const fs::path& folder, const std::string& part) {
    std::error_code error;
    fs::path exact = folder / part;
    // An exact hit is returned without listing the folder.
    if (fs::exists(exact, error)) return exact;
    std::vector<fs::path> matches;
    // An empty folder is listed as "."; an error from the listing ends the loop, leaving whatever
    // matched so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsSaveTemporaryName(name) && SameIgnoringCase(name, part)) matches.push_back(it->path());
    }
    if (matches.empty()) return {};
    // Sorting makes the choice independent of listing order. For "SCENE.TXT" with both "Scene.TXT"
    // and "scene.txt" present, "Scene.TXT" wins because 'S' sorts before 's'.
    std::sort(matches.begin(), matches.end());
    // The listing of "." gave "./name", so only the file name is returned, which keeps the result
    // relative as given.
    return folder.empty() ? matches.front().filename() : matches.front();
}

}  // namespace

std::string WithForwardSlashes(std::string text) {
    for (char& c : text) {
        if (IsPathSeparator(c)) c = '/';
    }
    return text;
}

std::string FindExistingFile(const std::string& folder, const std::string& name) {
    if (name.empty()) return {};
    const std::string relative = WithForwardSlashes(name);
    std::error_code error;
    const fs::path exact = fs::path(WithForwardSlashes(folder)) / relative;
    if (fs::is_regular_file(exact, error)) return exact.string();

    fs::path current = fs::path(WithForwardSlashes(folder));
    if (!current.empty() && current.filename().empty()) current = current.parent_path();
    size_t begin = 0;
    // Using <= lets the part after the last slash be handled. For "a//./b" the parts are "a", "",
    // "." and "b"; the empty part and "." are skipped, and begin then passes the end.
    while (begin <= relative.size()) {
        size_t slash = relative.find('/', begin);
        if (slash == std::string::npos) slash = relative.size();
        std::string part = relative.substr(begin, slash - begin);
        begin = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // ".." is appended without matching, so it climbs from wherever the walk has reached
            // so far.
            current /= part;
            continue;
        }
        // Later parts are searched inside the spelling actually found, so "DATA/clip.png" can
        // resolve to "data/Clip.png".
        current = FindPart(current, part);
        if (current.empty()) return {};
    }
    // A match that is a folder, or that no longer exists, gives an empty result.
    if (!fs::is_regular_file(current, error)) return {};
    return current.string();
}
