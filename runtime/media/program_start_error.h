#pragma once

#include <optional>
#include <string>

// The "Runtime error" text for a failed program start (the result codes of program_start.h),
// followed by " (", the command line and ")"; none for a start that succeeded.
std::optional<std::string> ProgramStartErrorText(int result, const std::string& commandLine);
