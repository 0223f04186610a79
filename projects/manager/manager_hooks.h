#pragma once

// What the project manager's dialogs ask of the desktop: starting programs, questions, file
// choices, the mounted media folders and the screen's colour depth. The defaults use the real
// desktop; tests put in their own.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FileQuestion {
    bool save = false;  // a save dialog with an overwrite prompt; else the file must exist
    std::string folder;
    std::string filter;  // in Qt's form, "Tavrin files (*.tvs)"
    std::string suffix;  // added when the name has none
};

struct ManagerHooks {
    // Starts a command line (platform/shell's StartProgram); failures are not reported.
    std::function<int(const std::string& commandLine)> start;
    // An OK / Cancel question; true for OK.
    std::function<bool(const std::string& text)> confirm;
    // The chosen file, or empty when the dialog was cancelled.
    std::function<std::string(const FileQuestion& question)> chooseFile;
    // The program that opens a file or web address, as a command to which the caller appends it.
    std::function<std::optional<std::string>(const std::string& fileOrAddress)> findProgram;
    std::function<std::vector<std::filesystem::path>()> mediaFolders;
    std::function<int()> colourDepth;

    // The hooks with every empty one replaced by the desktop's.
    static ManagerHooks WithDefaults(ManagerHooks hooks);
};
