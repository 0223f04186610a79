#pragma once

// The installer that Make copies into a Setup folder as Setup.exe. It reads Setup/Tavrin/Setup.ini
// and installs the presentation for the current user:
//   Destination "c:\TITLE"     -> DATA/tavrin/TITLE (DATA: the user's XDG data folder)
//   the program, TVData.bin and the Media folder are copied there
//   Program0 "TITLE#$D\TITLE.exe#" -> DATA/applications/tavrin-TITLE.desktop, in the menu group
// It writes nothing outside the destination and the desktop-entry folder.

#include <filesystem>
#include <optional>
#include <string>

struct InstallPlan {
    std::string title;
    std::string group;
    std::filesystem::path setupFolder;   // where Setup.exe and TVData.bin are
    std::filesystem::path destination;   // the installed presentation's folder
    std::string program;                 // its program file, inside destination
    std::filesystem::path desktopEntry;  // the menu entry

    // What an install does, in words for the question before it.
    std::string Describe() const;
    // The menu entry's text.
    std::string DesktopEntryText() const;
};

// The plan for the Setup folder, with dataHome the user's data folder. Nullopt with the reason
// when Setup.ini cannot be read or its values would lead outside the destination.
std::optional<InstallPlan> ReadInstallPlan(const std::filesystem::path& setupFolder,
                                           const std::filesystem::path& dataHome, std::string& error);

// Copies the files and writes the menu entry; an earlier install of the same title is replaced.
// False with the reason (a part-made install is removed again).
bool Install(const InstallPlan& plan, std::string& error);

// Removes the destination (links inside are removed as links) and the menu entry. False with the
// reason when something stayed.
bool Uninstall(const InstallPlan& plan, std::string& error);

bool IsInstalled(const InstallPlan& plan);
