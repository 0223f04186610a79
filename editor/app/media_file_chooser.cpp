/*
 * Takes the user from a script's media folder to a media file path for the script, and
 * MediaFileButton shows that path as its caption. A file inside the folder gives its relative
 * path. A file outside it is either named by its file name alone, or first copied into the folder
 * through Save As. Every result is passed through DoubledBackslashes.
 */
#include "editor/app/media_file_chooser.h"

#include "editor/app/preview_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The title for every message box shown here.
const QString kTitle = QStringLiteral("TavrinEd");

// The chosen existing file, or nothing when the dialog was cancelled. Picture kinds get the
// previewing dialog.
std::optional<QString> OpenMediaFile(QWidget* parent, const QString& folder, const MediaFileKind& kind) {
    std::unique_ptr<QFileDialog> dialog;
    // Whether the kind's default extension is an image extension decides whether the previewing
    // dialog is used.
    if (IsImageExtension(kind.defaultExtension)) {
        dialog = std::make_unique<PreviewFileDialog>(parent, QObject::tr("Open"), folder, kind.filter);
    } else {
        dialog = std::make_unique<QFileDialog>(parent, QObject::tr("Open"), folder, kind.filter);
    }
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setDefaultSuffix(kind.defaultExtension);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return dialog->selectedFiles().front();
}

// Save As in the media folder, offering the chosen file's name; asks before overwriting.
std::optional<QString> SaveIntoMediaFolder(QWidget* parent, const QString& folder, const QString& chosen,
                                           const MediaFileKind& kind) {
    QFileDialog dialog(parent, QObject::tr("Save As"), folder, kind.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFileInfo(chosen).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

// Without a media folder for the script, nothing can be chosen. A file already inside the folder
// returns its relative path at once.
std::optional<QString> ChooseMediaFile(QWidget* parent, const ScriptSource& script, MediaKind kind) {
    const std::optional<QString> folder = GetMediaFolder(script.text, script.path);
    if (!folder) {
        QMessageBox::information(parent, kTitle, QObject::tr("Please define your Media folder first"));
        return std::nullopt;
    }
    const MediaFileKind& fileKind = MediaFileKindOf(kind);
    const std::optional<QString> chosen = OpenMediaFile(parent, *folder, fileKind);
    if (!chosen) return std::nullopt;
    if (const auto relative = MediaRelativePath(*chosen, *folder)) return DoubledBackslashes(*relative);

    const auto answer = QMessageBox::question(
        parent, kTitle, QObject::tr("Would you like to copy the file into your media folder?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    // Any answer but Ok returns just the file name, without copying the file.
    if (answer != QMessageBox::Ok) return DoubledBackslashes(QFileInfo(*chosen).fileName());
    const std::optional<QString> saved = SaveIntoMediaFolder(parent, *folder, *chosen, fileKind);
    if (!saved) return std::nullopt;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool copied = CopyMediaFile(chosen->toStdString(), saved->toStdString());
    QApplication::restoreOverrideCursor();
    // A script naming a file that was never written would only fail later, in the show.
    if (!copied) {
        QMessageBox::warning(parent, kTitle, QObject::tr("Cannot copy %1 to %2.").arg(*chosen, *saved));
        return std::nullopt;
    }
    // A copy saved outside the media folder has no relative path, so its full path is returned in
    // lower case.
    return DoubledBackslashes(MediaRelativePath(*saved, *folder).value_or(saved->toLower()));
}

// A click opens the chooser on the button's window. A cancel or failure leaves the caption as it
// was.
MediaFileButton::MediaFileButton(ScriptSource script, MediaKind kind, const QString& caption, QWidget* parent)
    : QPushButton(parent), script_(std::move(script)), kind_(kind) {
    SetCaption(caption);
    connect(this, &QPushButton::clicked, this, [this] {
        if (const auto caption = ChooseMediaFile(window(), script_, kind_)) SetCaption(*caption);
    });
}

void MediaFileButton::SetCaption(const QString& caption) {
    caption_ = caption;
    // Ampersands are doubled only in the shown text, so "rock&roll.png" appears as written rather
    // than as a shortcut. caption_ keeps the text unchanged.
    setText(QString(caption).replace(u'&', QStringLiteral("&&")));
}
