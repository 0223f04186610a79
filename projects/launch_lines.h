#pragma once

// The command lines with which the project manager starts the other programs, and where it
// looks for the help file and the tutorial.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The maker's support page, opened by Help's "Web support".
inline constexpr char kSupportAddress[] = "https://www.northvale.example/tavrin/support";

// Start: the runtime of the program folder, a blank, the script in double quotes.
std::string RuntimeCommandLine(const std::filesystem::path& programFolder, const std::string& script);

// Edit: the Editor setting, a blank, the script in double quotes.
std::string EditorCommandLine(const std::string& editor, const std::string& script);

// New: lower-cases the Editor setting in place and tells whether it names the suite's editor,
// whose own wizard then makes the new project.
bool LowerEditorNamesTavrinEd(std::string& editor);

// AVI: the suite's animation builder of the program folder when the setting names
// "Reelcraft.exe", else the setting itself.
std::string AviCommandLine(const std::string& aviSetting, const std::filesystem::path& programFolder);

// Tools: "Trackle.exe", then "Rectangle.exe", of the program folder; only those that exist.
std::vector<std::string> ToolCommandLines(const std::filesystem::path& programFolder);

// Help: the manual in the program folder.
std::filesystem::path HelpFile(const std::filesystem::path& programFolder);

// The tutorial on a Tavrin CD: "Setup/Tutorial.exe" on the first of the mounted media folders
// that has it.
std::optional<std::filesystem::path> FindTutorial(const std::vector<std::filesystem::path>& mediaFolders);
