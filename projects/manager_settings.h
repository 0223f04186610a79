#pragma once

// Tavrin.ini in the program folder: the project list and the programs the project manager starts,
// kept in one ProfileStore for the program's life so that keys and sections it does not know
// survive a save.
//
//   [General]  0, 1, ...   the scripts, in list order (reading stops at the first gap)
//              Confirm     1 asks before a project leaves the list (1 when absent)
//              NetVersion  1 makes Make build the Internet package too (0 when absent)
//              Editor, Paint, AVI, Sound   the author's programs
//   [CS<id>]   an optional layout of the dialog <id> (see DialogLayout)

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "medialib/streams/profile_store.h"
#include "projects/project_list.h"

struct ManagerSettings {
    std::string editor;
    std::string paint;
    std::string avi;
    std::string sound;
    bool confirm = true;
    bool netVersion = false;

    friend bool operator==(const ManagerSettings&, const ManagerSettings&) = default;
};

// A layout that moves and sizes the dialog's controls, as a layout tool saved it: keys cx, cy
// (dialog size), xd, yd (origin), Items, and per item i the key "i" = x, y, w, h and "iID" = the
// control. Positions here are already moved to the dialog: (x - xd + 3, y - yd + 3).
struct DialogLayout {
    struct Item {
        int id = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    int width = 0;
    int height = 0;
    std::vector<Item> items;
};

class ManagerSettingsFile {
public:
    // A layout lists at most this many controls; a larger Items count is taken as this.
    static constexpr int kMaxLayoutItems = 256;

    // Reads the file. False when it exists but cannot be read: the list is then empty, and the
    // file is only written again when the user changes something.
    bool Open(const std::filesystem::path& path);

    void Load(ProjectList& projects, ManagerSettings& settings) const;
    // Writes the list (removing the numbers past its end) and the settings, and saves the file.
    // False when it cannot be written.
    bool Save(const ProjectList& projects, const ManagerSettings& settings);

    // The section "CS" + dialogId, or nullopt when there is none.
    std::optional<DialogLayout> Layout(int dialogId) const;

    const std::string& Error() const { return store_.Error(); }

private:
    ProfileStore store_;
};
