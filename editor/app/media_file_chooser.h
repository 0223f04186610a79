#pragma once

// Picking a media file for a source-like button of an object dialog: the open dialog of the file
// kind in the script's media folder, and a copy into that folder when the file lies outside it.

#include "editor/logic/media_files.h"

#include <QPushButton>
#include <QString>

#include <optional>

// The script a dialog works for: its text as the view holds it and its path (empty when untitled).
struct ScriptSource {
    QString text;
    QString path;
};

// The new caption of the button (backslashes doubled), or nothing when the caption stays as it
// is: no media folder (after the message), a cancelled dialog or a failed copy (after a message).
std::optional<QString> ChooseMediaFile(QWidget* parent, const ScriptSource& script, MediaKind kind);

// A button whose caption is a media file name ("None" when there is none) and that picks one with
// ChooseMediaFile when clicked. The caption is kept apart from the shown text, so that an "&" in
// a file name shows as itself.
class MediaFileButton : public QPushButton {
    Q_OBJECT

public:
    MediaFileButton(ScriptSource script, MediaKind kind, const QString& caption, QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

private:
    ScriptSource script_;
    MediaKind kind_;
    QString caption_;
};
