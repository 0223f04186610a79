#pragma once

#include <filesystem>
#include <string>

// The suite's manuals in the program folder, and how a program's help command opens one: in the
// desktop's program for the file (the web browser for a page), as the programs open other files.

// The user manual, reached from every program's help command.
std::filesystem::path ManualFile(const std::filesystem::path& programFolder);
// The animation builder's own help.
std::filesystem::path AnimatorManualFile(const std::filesystem::path& programFolder);

// Starts the program associated with file on it. False when no program is associated or it
// could not be started.
bool OpenInBrowser(const std::filesystem::path& file);
