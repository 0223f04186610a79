#pragma once

// The file work of a Make. Everything stays inside the folders it is handed: no symbolic link is
// followed when deleting, a link is removed as a link, and a copy never writes through one. What
// could not be done is appended to problems, one sentence each, and the work goes on.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Problems = std::vector<std::string>;

// Called with a file's name just before it is copied (the project manager's command 1425).
using CopyNotice = std::function<void(const std::string& fileName)>;

// Deletes the plain files directly in folder and the links there (as links). Hidden files (a name
// starting with "."), files the owner may not write and subfolders stay. Nothing happens when
// folder is itself a link.
void DeleteFilesIn(const std::filesystem::path& folder, Problems& problems);

// Removes folder with everything below it. A link inside is removed as a link, its target
// untouched; when folder itself is a link only the link goes. Nothing happens when folder does
// not exist. False when something stayed.
bool RemoveTree(const std::filesystem::path& folder, Problems& problems);

// Creates every missing folder along path. False (with a problem) when a part cannot be made or
// an existing part is not a folder.
bool MakePath(const std::filesystem::path& path, Problems& problems);

// Copies the files of from into to (made when missing), then each subfolder the same way; files
// come before subfolders, each in name order. A link is copied as a file only when it leads to a
// file inside root (the media folder the copy started from); other links, and anything that is
// not a regular file, are refused with a problem. A folder that does not exist copies nothing.
// REQUIRES: root is the canonical path of the folder the copy started from.
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::filesystem::path& root, const CopyNotice& notice, Problems& problems);

// Copies the regular file from to a new file to (an old file or link there is removed first),
// with the permission bits of from, so a copied program stays executable. False with the reason.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// True when the path is a symbolic link (a missing path is not).
bool IsLink(const std::filesystem::path& path);
