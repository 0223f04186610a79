#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The hand-over of a new script from the editor to the project manager: the editor writes
// "Msg.ini" ([Msg] Str = the script path) into the shared program folder and sends command 3026
// to the window "Tavrin Projects", which takes the file.

inline constexpr int kAddProjectCommand = 3026;

// Writes Msg.ini in programFolder; false when it cannot be written.
bool WriteHandOver(const std::filesystem::path& programFolder, const std::string& scriptPath);

// Reads Msg.ini from programFolder and deletes it at once, so a hand-over is taken only once. The
// script path, or nullopt when there is no file or no path in it.
std::optional<std::string> TakeHandOver(const std::filesystem::path& programFolder);
