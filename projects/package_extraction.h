#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class InternetPackageReader;

// Above this many expanded bytes in all, extraction asks for a yes (ExtractOptions::force).
inline constexpr std::uint64_t kLargeExtractionBytes = std::uint64_t{4} << 30;

struct ExtractOptions {
    // Extract even when the members' stated lengths add up to more than kLargeExtractionBytes.
    bool force = false;
    // Called with a member's name once its folder is open and before the member is made: tests
    // change the folders around at exactly that point.
    std::function<void(const std::string& name)> beforeMember;
};

// The path below a folder that a member name stands for, its backslashes (and slashes) turned into
// folder separators; nullopt with the reason in why when the name could lead outside the folder
// (empty, absolute, with a drive, or with an empty, "." or ".." part) or holds a control character.
std::optional<std::filesystem::path> MemberRelativePath(const std::string& name, std::string& why);

// Writes every member of an open package below folder (created when missing). Every name is
// checked before anything is written: two names for one file (also by letter case only, which
// clash on the system packages are made for) are refused, and so is a package whose stated lengths
// exceed the free space, or kLargeExtractionBytes without options.force. Each member's way is
// walked from the folder one part at a time, never through a link; each member is written under a
// temporary name and renamed, replacing only a plain file; a member that fails leaves nothing.
bool ExtractPackage(InternetPackageReader& reader, const std::filesystem::path& folder, std::string& error,
                    const ExtractOptions& options = {});
