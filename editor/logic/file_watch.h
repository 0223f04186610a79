#pragma once

#include <filesystem>
#include <optional>

// What the change watch (timer 223) knows at one tick.
struct FileWatchState {
    bool focusInScriptView = false;  // keyboard focus in the active child's script view
    bool timeValid = false;          // the document was opened from or saved to its file
    std::optional<std::filesystem::file_time_type> stored;  // time kept by the document
    std::optional<std::filesystem::file_time_type> onDisk;  // nullopt when the file is gone
};

// True when the watch must replace the stored time with the one on disk and run Reload. A file
// changed while another program had the focus waits until a script view has it again.
bool FileChangedOnDisk(const FileWatchState& state);

// The file's modification time, nullopt when it does not exist or cannot be read.
std::optional<std::filesystem::file_time_type> FileTime(const std::filesystem::path& path);
