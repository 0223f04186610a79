/*
 * Writes a project's title into the installer's Setup.ini by loading any existing file into a
 * ProfileStore, setting five keys and saving it. Link and folder checks come first, so nothing is
 * read or written through a link.
 */
#include "projects/setup_ini.h"

#include <system_error>

#include "medialib/streams/profile_store.h"
#include "projects/setup_files.h"

namespace fs = std::filesystem;

bool WriteSetupIni(const fs::path& path, const std::string& title, std::string& error) {
    // The parent is checked as well, because a linked folder would let the write land outside the
    // Setup folder.
    if (IsLink(path) || IsLink(path.parent_path())) {
        error = path.string() + ": a link is not written through";
        return false;
    }
    std::error_code ignored;
    if (!fs::is_directory(path.parent_path(), ignored)) {
        error = path.parent_path().string() + ": the installer's folder does not exist";
        return false;
    }
    ProfileStore store;
    // A file that is there but cannot be read must not be replaced by one without its keys.
    if (!store.Open(path, true) && fs::exists(fs::symlink_status(path, ignored))) {
        error = store.Error();
        return false;
    }
    // The && chain stops at the first key that cannot be set. For the title "Demo", Destination
    // becomes "c:\Demo" and Program0 becomes "Demo#$D\Demo.exe#".
    const bool set = store.WriteString("General", "Title", title) &&
                     store.WriteString("General", "Name", title) &&
                     store.WriteString("General", "Destination", "c:\\" + title) &&
                     store.WriteString("Group", "Group", title) &&
                     store.WriteString("Group", "Program0", title + "#$D\\" + title + ".exe#");
    if (!set) {
        error = "\"" + title + "\" cannot be written into " + path.string();
        return false;
    }
    if (!store.Save()) {
        error = path.string() + " cannot be written" + (store.Error().empty() ? "" : ": " + store.Error());
        return false;
    }
    return true;
}
