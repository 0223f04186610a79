/*
 * Keeps Tavrin.ini in one ProfileStore: Open fills it from disk, Load copies the project paths and
 * settings out, and Save writes them back into the same store before saving it. Layout reads a
 * dialog's CS section from that store.
 */
#include "projects/manager_settings.h"

#include <system_error>

namespace {

constexpr char kGeneral[] = "General";

// The numbered keys past the list's end that a save removes; more than this were never written.
constexpr int kMaxStaleNumbers = 65536;

}  // namespace

bool ManagerSettingsFile::Open(const std::filesystem::path& path) {
    if (store_.Open(path, true)) return true;
    std::error_code ignored;
    // Besides a successful read, only a path where nothing exists counts as success. Using
    // symlink_status makes a dangling link count as existing.
    return !std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void ManagerSettingsFile::Load(ProjectList& projects, ManagerSettings& settings) const {
    for (int i = 0;; ++i) {
        const std::optional<std::string> path = store_.ReadNumbered(kGeneral, i);
        // Reading stops at the first missing number: with keys 0, 1 and 3, only two projects load.
        if (!path) break;
        projects.Add(*path);
    }
    settings.confirm = store_.ReadInt16(kGeneral, "Confirm").value_or(1) != 0;
    settings.netVersion = store_.ReadInt16(kGeneral, "NetVersion").value_or(0) != 0;
    settings.editor = store_.ReadString(kGeneral, "Editor").value_or("");
    settings.paint = store_.ReadString(kGeneral, "Paint").value_or("");
    settings.avi = store_.ReadString(kGeneral, "AVI").value_or("");
    settings.sound = store_.ReadString(kGeneral, "Sound").value_or("");
}

bool ManagerSettingsFile::Save(const ProjectList& projects, const ManagerSettings& settings) {
    bool stored = true;
    for (int i = 0; i < projects.Count(); ++i)
        stored = store_.WriteNumbered(kGeneral, i, projects.PathAt(i)) && stored;
    // This clears old numbers while they still read back. A list shrunk from 3 to 2 clears key 2
    // and stops at the absent key 3; the cap bounds the loop.
    for (int i = projects.Count(); i < kMaxStaleNumbers && store_.ReadNumbered(kGeneral, i); ++i) {
        store_.WriteNumbered(kGeneral, i, "");
    }
    stored = store_.WriteInt16(kGeneral, "Confirm", settings.confirm ? 1 : 0) && stored;
    stored = store_.WriteInt16(kGeneral, "NetVersion", settings.netVersion ? 1 : 0) && stored;
    stored = store_.WriteString(kGeneral, "Editor", settings.editor) && stored;
    stored = store_.WriteString(kGeneral, "Paint", settings.paint) && stored;
    stored = store_.WriteString(kGeneral, "AVI", settings.avi) && stored;
    stored = store_.WriteString(kGeneral, "Sound", settings.sound) && stored;
    return store_.Save() && stored;
}

std::optional<DialogLayout> ManagerSettingsFile::Layout(int dialogId) const {
    const std::string section = "CS" + std::to_string(dialogId);
    if (store_.Data().count(section) == 0) return std::nullopt;
    // A key that is missing reads as 0.
    const auto number = [&](const std::string& key) { return store_.ReadInt16(section, key).value_or(0); };
    DialogLayout layout;
    layout.width = number("cx");
    layout.height = number("cy");
    const int xd = number("xd");
    const int yd = number("yd");
    // An item that lacks its four numbers or its ID is skipped, so the layout can hold fewer items
    // than Items says.
    const int items = std::min<int>(number("Items"), kMaxLayoutItems);
    for (int i = 0; i < items; ++i) {
        const auto box = store_.ReadFourInts(section, std::to_string(i));
        const auto id = store_.ReadInt16(section, std::to_string(i) + "ID");
        if (!box || !id) continue;
        // Example: with xd 10 and a saved x of 50, the control lands at 50 - 10 + 3 = 43.
        layout.items.push_back({*id, (*box)[0] - xd + 3, (*box)[1] - yd + 3, (*box)[2], (*box)[3]});
    }
    return layout;
}
