#pragma once

#include <filesystem>

// The file in an installed program folder that marks it as shared by every user of the machine.
inline constexpr char kInstalledMarkerName[] = "tavrin-installed";

// The folder where the suite keeps what a program writes (its INI files, the Msg.ini hand-over,
// Scripts/, Make's Setup/ and Internet/, the animator's Images/, Samples/ and nvtemp.avi). A
// private, writable program folder (the build's bin/, a copy in the user's home) keeps them
// itself, as the programs always did. An installed program folder is shared and read-only, so
// they go to the user's data folder instead, one folder for the whole suite because its programs
// hand files to each other there. Shipped files are still read from the program folder.
std::filesystem::path WritableFolder(const std::filesystem::path& programFolder);

// The suite's folder in the user's data folder ($XDG_DATA_HOME/tavrin); made when missing.
std::filesystem::path UserDataFolder();
