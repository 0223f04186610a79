#pragma once

// How the object dialogs pick media files: the script's media folder, the file kinds of the
// source buttons, and the name a chosen file gets in the script.

#include <QString>
#include <QStringView>

#include <filesystem>
#include <optional>

enum class MediaKind { Image, Sound, Animation };

struct MediaFileKind {
    QString filter;            // as the file dialog takes it
    QString defaultExtension;  // without the dot
};

const MediaFileKind& MediaFileKindOf(MediaKind kind);

// bmp, pcx, tga, jpg, jpeg, tif, tiff, dib, rle, gif in any letter case: the open dialog previews.
bool IsImageExtension(QStringView extension);

// The media folder of a script: the text between the two double quotes that follow the first
// letters MEDIA (any case, also inside a longer word or a comment), under the script's folder.
// Nothing when the script has no MEDIA, no quoted value after it, or no path yet.
std::optional<QString> GetMediaFolder(QStringView scriptText, const QString& scriptPath);

// A chosen file as the script names it when it lies in the media folder: the rest of its path
// after the folder, in lower case, with "\" between folders. Paths are compared in lower case.
std::optional<QString> MediaRelativePath(const QString& chosenPath, const QString& mediaFolder);

// What a file button's caption and the generated string carry: every backslash doubled.
QString DoubledBackslashes(QString text);

// Copies a media file into the media folder: the whole file read and written as one save.
// False when the source cannot be read (or is beyond the cap) or the target cannot be written.
bool CopyMediaFile(const std::filesystem::path& from, const std::filesystem::path& to);
