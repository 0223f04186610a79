#pragma once

#include <string>

// Interactive Design starts the runtime on the script being edited.

// The message for a start that failed with `code` (the platform's start result).
std::string RuntimeStartError(int code);

inline constexpr char kSaveScriptFirst[] = "Save script first?";
