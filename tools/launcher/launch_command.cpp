/*
 * Maps a launcher variant and the launcher's own folder to the program path and argument list it
 * starts.
 */
#include "tools/launcher/launch_command.h"

std::string ProgramFolderOf(const std::string& programPath) {
    const std::size_t last = programPath.find_last_of('/');
    // A bare name gives an empty folder, so the command becomes the relative path
    // "Tavrin/Setup.exe".
    if (last == std::string::npos) return "";
    return programPath.substr(0, last + 1);
}

LauncherCommand LauncherCommandOf(LauncherVariant variant, const std::string& folder) {
    switch (variant) {
    case LauncherVariant::kSetup: return {folder + "Tavrin/Setup.exe", {}};
    case LauncherVariant::kPresentation: return {folder + "Tavrin/Vistrel.dll", {folder + "TVData.bin"}};
    }
    // Reached only for a value outside the enum, and gives an empty command.
    return {};
}
