#pragma once

#include <filesystem>
#include <string>

// The installer's settings for a project title, written into an existing Setup.ini so that keys
// put there by hand survive:
//   [General] Title = Name = title, Destination = c:\title
//   [Group]   Group = title, Program0 = title#$D\title.exe#
// False with the reason when the file exists but cannot be read (it is then left alone), when
// the file or its folder is a link (nothing is written through one), or when it cannot be saved.
bool WriteSetupIni(const std::filesystem::path& path, const std::string& title, std::string& error);
