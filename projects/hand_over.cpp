/*
 * Writes and takes the Msg.ini hand-over through ProfileStore; HandOverFile puts the file directly
 * in programFolder.
 */
#include "projects/hand_over.h"

#include <system_error>

#include "medialib/streams/profile_store.h"

namespace {

std::filesystem::path HandOverFile(const std::filesystem::path& programFolder) {
    return programFolder / "Msg.ini";
}

}  // namespace

bool WriteHandOver(const std::filesystem::path& programFolder, const std::string& scriptPath) {
    ProfileStore store;
    store.Open(HandOverFile(programFolder), true);
    return store.WriteString("Msg", "Str", scriptPath) && store.Save();
}

std::optional<std::string> TakeHandOver(const std::filesystem::path& programFolder) {
    const std::filesystem::path file = HandOverFile(programFolder);
    std::error_code ignored;
    // symlink_status makes a dangling link count as present, so it is removed below rather than
    // left behind.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) return std::nullopt;
    ProfileStore store;
    store.Open(file, false);
    // Removed before the path is checked, so a hand-over that holds no path is taken away as well.
    std::filesystem::remove(file, ignored);
    const std::string path = store.ReadString("Msg", "Str").value_or("");
    if (path.empty()) return std::nullopt;
    return path;
}
