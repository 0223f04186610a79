#pragma once

#include <string>

// Names written in scripts and settings use "\" or "/" between folders: both separate.
inline constexpr bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

// The text with every "\" turned into "/".
std::string WithForwardSlashes(std::string text);

// Authors on other systems did not have to match the letter case of the files. The path of the
// regular file folder + name, taking either separator and, where a part does not exist with its
// exact case, the one entry of that folder that matches it ignoring case (the first in name order
// when several do). Empty when there is no such file. REQUIRES: folder ends with a separator or is
// empty.
std::string FindExistingFile(const std::string& folder, const std::string& name);
