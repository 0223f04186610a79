/*
 * Turns Setup/Tavrin/Setup.ini into an InstallPlan and carries it out. ReadInstallPlan reduces the
 * Windows-style destination and program to relative paths that cannot climb out, and places them
 * under the user's data folder. Install copies into the destination, then writes the desktop
 * entry. On any problem it calls Uninstall, which removes both, and also the shared tavrin folder
 * once that folder is empty.
 */
#include "projects/installer/install_plan.h"

#include <system_error>

#include "base/atomic_write.h"
#include "base/path_lookup.h"
#include "medialib/streams/profile_store.h"
#include "projects/setup_files.h"

namespace fs = std::filesystem;

namespace {

// A relative path from a Windows-style name: drive and leading separators dropped, both
// separators taken; empty when a part is "." or ".." or the name holds nothing else.
fs::path SafeRelative(std::string name) {
    if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
    fs::path relative;
    std::string part;
    // The added slash makes the loop close the last part. For example, "c:\\Demo" becomes
    // "/Demo/", the empty part before the first slash is skipped, and the result is "Demo".
    name = WithForwardSlashes(name) + "/";
    for (char c : name) {
        if (c != '/') {
            part += c;
            continue;
        }
        // A "." or ".." part rejects the whole name instead of being resolved, so
        // "c:\\..\\..\\etc" gives an empty path.
        if (part == "." || part == "..") return {};
        if (!part.empty()) relative /= part;
        part.clear();
    }
    return relative;
}

// Program0 is "name#command#": the command's "$D\" stands for the destination.
std::string ProgramOf(const std::string& program0) {
    const std::size_t first = program0.find('#');
    if (first == std::string::npos) return {};
    std::string command = program0.substr(first + 1);
    command = command.substr(0, command.find('#'));
    // rfind at position 0 tests for a "$D" prefix; a command such as "/bin/sh" gives no program.
    if (command.rfind("$D", 0) != 0) return {};
    const fs::path relative = SafeRelative(command.substr(2));
    // Only a bare file name directly in the destination is accepted: "$D\\Demo.exe" gives
    // "Demo.exe", while "$D\\sub\\x.exe" gives an empty string.
    return relative.has_parent_path() ? std::string() : relative.string();
}

// Desktop entry values hold no line breaks; Exec arguments are quoted with \" and \\ escaped.
std::string ExecArgument(const std::string& path) {
    std::string quoted = "\"";
    for (char c : path) {
        // These characters get two backslashes each, one for the Exec quoting and one for the
        // entry value's own escaping, so a$b becomes "a\\$b".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
        // A percent sign is doubled because a single one starts a field code in Exec.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::optional<InstallPlan> ReadInstallPlan(const fs::path& setupFolder, const fs::path& dataHome,
                                           std::string& error) {
    ProfileStore ini;
    if (!ini.Open(setupFolder / "Tavrin" / "Setup.ini", false)) {
        error = ini.Error();
        return std::nullopt;
    }
    InstallPlan plan;
    plan.setupFolder = setupFolder;
    plan.title = ini.ReadString("General", "Title").value_or("");
    plan.group = ini.ReadString("Group", "Group").value_or(plan.title);
    const fs::path destination = SafeRelative(ini.ReadString("General", "Destination").value_or(""));
    plan.program = ProgramOf(ini.ReadString("Group", "Program0").value_or(""));
    // An empty value here also covers a destination or program that SafeRelative or ProgramOf
    // refused.
    if (plan.title.empty() || destination.empty() || plan.program.empty()) {
        error = "Setup.ini does not name a title, a destination and a program inside it";
        return std::nullopt;
    }
    // The title names the desktop file, and both title and group fill single-line entry values, so
    // separators and line breaks are refused.
    for (char c : plan.title + plan.group) {
        if (c == '\n' || c == '\r' || c == '/' || c == '\\') {
            error = "Setup.ini names a title or group that cannot be a menu entry";
            return std::nullopt;
        }
    }
    plan.destination = dataHome / "tavrin" / destination;
    // For example, Destination "c:\\Demo" and Title "Demo" give dataHome/tavrin/Demo and
    // dataHome/applications/tavrin-Demo.desktop.
    plan.desktopEntry = dataHome / "applications" / ("tavrin-" + plan.title + ".desktop");
    return plan;
}

std::string InstallPlan::Describe() const {
    return "Install \"" + title + "\" for you:\n\ncopy " + program +
           ", TVData.bin and the Media folder into\n" + destination.string() + "\n\nand add \"" + title +
           "\" to the menu group \"" + group + "\":\n" + desktopEntry.string();
}

std::string InstallPlan::DesktopEntryText() const {
    const fs::path programPath = destination / program;
    return "[Desktop Entry]\nType=Application\nName=" + title + "\nComment=" + group +
           "\nExec=" + ExecArgument(programPath.string()) + " " +
           ExecArgument((destination / "TVData.bin").string()) + "\nPath=" + destination.string() +
           "\nCategories=X-Tavrin;\nX-Tavrin-Group=" + group + "\n";
}

bool IsInstalled(const InstallPlan& plan) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(plan.destination, ignored)) ||
           fs::exists(fs::symlink_status(plan.desktopEntry, ignored));
}

bool Install(const InstallPlan& plan, std::string& error) {
    // An earlier install is removed first, so files that the new one lacks do not linger; if that
    // removal fails, nothing is copied.
    if (IsInstalled(plan) && !Uninstall(plan, error)) return false;
    Problems problems;
    if (MakePath(plan.destination, problems)) {
        for (const std::string& name : {plan.program, std::string("TVData.bin")}) {
            std::string why;
            if (!CopyWholeFile(plan.setupFolder / name, plan.destination / name, why))
                problems.push_back(why);
        }
        const fs::path media = plan.setupFolder / "Media";
        std::error_code ignored;
        if (fs::is_directory(media, ignored)) {
            MakePath(plan.destination / "Media", problems);
            CopyTree(media, plan.destination / "Media", fs::canonical(media, ignored), {}, problems);
        }
    }
    // The entry is written only after every copy succeeded, so Install adds a menu entry only for
    // a complete copy, and writes it atomically.
    if (problems.empty() && (!MakePath(plan.desktopEntry.parent_path(), problems) ||
                             !WriteFileAtomically(plan.desktopEntry, plan.DesktopEntryText()))) {
        problems.push_back(plan.desktopEntry.string() + " cannot be written");
    }
    if (problems.empty()) return true;
    // Only the first problem is reported; the cleanup's own errors are dropped.
    error = problems.front();
    std::string ignored;
    Uninstall(plan, ignored);
    return false;
}

bool Uninstall(const InstallPlan& plan, std::string& error) {
    Problems problems;
    RemoveTree(plan.destination, problems);
    std::error_code failure;
    // With an error code, removing an entry that does not exist sets no failure, so uninstalling
    // twice still succeeds.
    fs::remove(plan.desktopEntry, failure);
    if (failure) problems.push_back(plan.desktopEntry.string() + " cannot be removed");
    // The folder of all installed presentations goes with the last of them.
    std::error_code ignored;
    const fs::path all = plan.destination.parent_path();
    // Only a parent named tavrin is removed, and only when it is empty, so other installed
    // presentations keep it.
    if (all.filename() == "tavrin" && fs::is_empty(all, ignored)) fs::remove(all, ignored);
    if (problems.empty()) return true;
    error = problems.front();
    return false;
}
