/*
 * Decides whether a tick of the change watch must reload, and reads modification times without
 * throwing.
 */
#include "editor/logic/file_watch.h"

#include <system_error>

bool FileChangedOnDisk(const FileWatchState& state) {
    if (!state.focusInScriptView || !state.timeValid || !state.onDisk) return false;
    // A document with no stored time counts as changed as soon as its file exists.
    return !state.stored || *state.stored != *state.onDisk;
}

std::optional<std::filesystem::file_time_type> FileTime(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return time;
}
