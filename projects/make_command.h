#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The project manager's exit code after a script error, as the runtime's.
inline constexpr int kExitScriptError = 101;

// True when the arguments (after the program name) ask for the Make without the dialog.
bool IsMakeCommand(const std::vector<std::string>& arguments);

// "Tavrin.exe --make SCRIPT [--internet]": the Make of the project manager in programFolder,
// without its dialog, writing Setup/ and Internet/ into outputFolder (programFolder when empty). Each caption
// goes to err as a line, then the final message. 0 when the Setup folder is complete, kExitScriptError after
// a script error, 1 (with the reason) otherwise.
int RunMakeCommand(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder,
                   std::ostream& err, const std::filesystem::path& outputFolder = {});
