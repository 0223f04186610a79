#pragma once

#include <string>
#include <vector>

// The two variants of the CD launcher and the program each one runs.
enum class LauncherVariant {
    kSetup,         // starts the installer F + "Tavrin/Setup.exe"
    kPresentation,  // starts the runtime F + "Tavrin/Vistrel.dll" on F + "TVData.bin"
};

// The launcher's exit code, whether or not the program started.
inline constexpr int kLauncherExitCode = 10;

// The folder F of a program file: everything up to and including the last separator, or empty
// for a bare name.
std::string ProgramFolderOf(const std::string& programPath);

// What a variant starts from the launcher's folder F: the program and its arguments, handed to
// the system as they are, so that no blank or quote in F's name can split them differently.
struct LauncherCommand {
    std::string program;
    std::vector<std::string> arguments;
    friend bool operator==(const LauncherCommand&, const LauncherCommand&) = default;
};
LauncherCommand LauncherCommandOf(LauncherVariant variant, const std::string& folder);
