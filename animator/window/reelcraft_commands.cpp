// The commands of the main window.
#include "animator/pipeline/create_animation.h"
#include "animator/pipeline/extract_images.h"
#include "animator/pipeline/merge_streams.h"
#include "animator/project/rcf_format.h"
#include "animator/window/avi_settings_dlg.h"
#include "animator/window/logo_dlg.h"
#include "animator/window/merge_dlg.h"
#include "animator/window/player_window.h"
#include "animator/window/reelcraft_frame.h"
#include "animator/window/reelcraft_panel.h"
#include "animator/window/reelcraft_view.h"
#include "animator/window/window_feedback.h"
#include "base/atomic_write.h"
#include "base/file_read.h"
#include "medialib/images/cbmp.h"
#include "platform/message/message_display.h"
#include "platform/shell/file_association.h"
#include "platform/shell/manual_files.h"
#include "platform/shell/program_start.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>

namespace {

constexpr char kProjectFilter[] = "Reelcraft Files (*.rcf)";
constexpr char kImageFilter[] =
    "Image Files (bmp, dib, gif, jpg, pcx, rle, tif, tga) (*.bmp *.dib *.gif *.jpg *.jpeg *.pcx *.rle *.tif "
    "*.tiff "
    "*.tga)";
constexpr char kWaveFilter[] = "Wave Files (*.wav)";
constexpr char kAviFilter[] = "Avi Files (*.avi)";
// Project files are small; a larger one is refused rather than read.
constexpr std::uintmax_t kMaxProjectBytes = std::uintmax_t{64} << 20;

// Returns an empty string on cancel; an empty folder lets the dialog choose its own starting
// place.
std::string OpenDialog(QWidget* parent, const std::string& folder, const char* filter) {
    return QFileDialog::getOpenFileName(parent, {}, QString::fromStdString(folder),
                                        QString::fromLatin1(filter))
        .toStdString();
}

std::string SaveDialog(QWidget* parent, const std::string& folder, const char* filter,
                       const char* extension) {
    // Save mode with a default suffix adds the extension to a bare name; the first selected file
    // is returned, or empty on cancel.
    QFileDialog dialog(parent, {}, QString::fromStdString(folder), QString::fromLatin1(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(extension));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0).toStdString() : std::string();
}

}  // namespace

void CReelcraftFrame::NewProject() {
    // Clearing path_ makes the next Save fall through to Save As, and -1 leaves no row selected.
    doc_.Clear();
    path_.clear();
    view_->ShowImage({}, {});
    RefreshAll(-1);
    UpdateTitle();
}

bool CReelcraftFrame::OpenProject(const std::string& path) {
    std::string bytes;
    // The list is emptied first: a file that cannot be read leaves an empty project.
    doc_.Clear();
    // Every read failure, including a file larger than 64 MiB, is reported with the same
    // unknown-format message as a bad file.
    auto read = ReadWholeFile(path, bytes, kMaxProjectBytes) == FileReadResult::Ok
                    ? ReadRcf(bytes)
                    : RcfReadResult{{}, kUnknownFileFormat};
    if (!read.project) {
        RefreshAll(-1);
        ShowMessage(kReelcraftTitle, read.error);
        return false;
    }
    // path_, the recent list and the selection change only after a successful read; the first row
    // is then selected.
    ApplyProject(*read.project, doc_);
    path_ = path;
    AddRecent(path);
    RefreshAll(0);
    UpdateTitle();
    return true;
}

bool CReelcraftFrame::SaveProject(const std::string& path) {
    // The frame rate is copied from the panel text before writing, so an edit that has not been
    // applied yet is still saved.
    doc_.frameRate = static_cast<std::int16_t>(panel_->FrameRateText());
    // On failure path_ and the title keep the previous file.
    if (!WriteFileAtomically(path, WriteRcf(ProjectFromDoc(doc_)))) {
        ShowMessage(kReelcraftTitle, "Could not save " + path);
        return false;
    }
    path_ = path;
    AddRecent(path);
    UpdateTitle();
    return true;
}

void CReelcraftFrame::ImportImages(const QStringList& paths) {
    if (paths.isEmpty()) return;
    // The folder of the first chosen file becomes the next import folder and is recorded in the
    // settings.
    doc_.importFolder = FolderOf(paths.first().toStdString());
    settings_.RecordImportPath(doc_.importFolder);
    // New rows are appended after the old count, which then selects the first imported row; for
    // example, with 3 rows and 2 imports, rows 3 and 4 are added and row 3 is selected.
    int first = doc_.RowCount();
    for (const QString& path : paths) doc_.AddImage(path.toStdString());
    RefreshAll(first);
}

void CReelcraftFrame::AttachSound(const std::string& path) {
    doc_.soundPath = path;
    RefreshAll(panel_->SelectedRow());
}

bool CReelcraftFrame::CreateAviTo(const std::string& path) {
    doc_.frameRate = static_cast<std::int16_t>(panel_->FrameRateText());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool created = CreateAnimation(doc_, path, compress_, logo_, dataFolder_, *feedback_);
    // Finish runs whether creation succeeded or not, and the wait cursor is always restored.
    feedback_->Finish();
    QApplication::restoreOverrideCursor();
    if (created) ViewAnimation(path);
    return created;
}

bool CReelcraftFrame::ExtractFrom(const std::string& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Extracted images go into the samples folder under the data folder, not beside the AVI.
    bool done = ExtractImages(path, dataFolder_ / kSamplesFolderName, *feedback_);
    feedback_->Finish();
    QApplication::restoreOverrideCursor();
    return done;
}

bool CReelcraftFrame::MergeFiles(const std::string& first, const std::string& second,
                                 const std::string& output) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool merged = MergeStreams(first, second, output, *feedback_);
    feedback_->Finish();
    QApplication::restoreOverrideCursor();
    if (merged) {
        ViewAnimation(output);
    } else {
        // Every failed merge shows this same message, whatever the cause.
        ShowMessage(kReelcraftTitle, "Codec error: please restart the program");
    }
    return merged;
}

void CReelcraftFrame::Copy() {
    // Nothing is copied without both a selected row and a loaded picture.
    if (panel_->SelectedRow() < 0 || !view_->Picture()) return;
    QApplication::clipboard()->setImage(view_->Picture()->Image());
}

void CReelcraftFrame::Cut() {
    int row = panel_->SelectedRow();
    if (row < 0) return;
    Copy();
    // Copy runs first so the clipboard holds the image before the row goes; 4 takes RowCommand's
    // delete branch.
    RowCommand(4);
}

void CReelcraftFrame::Paste() {
    QImage image = QApplication::clipboard()->image();
    if (image.isNull()) return;
    std::filesystem::path folder = dataFolder_ / "Images";
    std::error_code error;
    // A folder that cannot be created is not reported here; it shows up as the failed SaveAs
    // below.
    std::filesystem::create_directories(folder, error);
    // The counter advances before saving, so a failed save still uses up its number.
    std::string name = "Image" + std::to_string(doc_.pastedImages++) + ".bmp";
    std::string path = (folder / name).string();
    CBmp bitmap;
    bitmap.Attach(gdi::CreateBitmapFromImage(image), nullptr);
    if (!bitmap.SaveAs(path)) {
        ShowMessage(kReelcraftTitle, "Could not save " + path);
        return;
    }
    int selected = panel_->SelectedRow();
    // For example, with 5 rows and row 1 selected the image goes in at 2; with the last row or no
    // row selected it goes in at 5, the end.
    int at = selected >= 0 && selected < doc_.RowCount() - 1 ? selected + 1 : doc_.RowCount();
    doc_.InsertRow(at, name, path);
    RefreshAll(at);
}

void CReelcraftFrame::RowCommand(int command) {
    int row = panel_->SelectedRow();
    if (row < 0) return;
    int selected = -1;
    // 0 moves up, 1 down, 2 to the first row, 3 to the last row; any other value deletes.
    switch (command) {
    case 0: selected = doc_.MoveUp(row); break;
    case 1: selected = doc_.MoveDown(row); break;
    case 2: selected = doc_.MoveFirst(row); break;
    case 3: selected = doc_.MoveLast(row); break;
    default: selected = doc_.Delete(row); break;
    }
    // A negative result from a move means nothing changed, so no refresh is done; a delete always
    // refreshes, since the row is gone even when none is left to select.
    if (selected < 0 && command != 4) return;
    RefreshAll(selected);
}

void CReelcraftFrame::SetScreenColor(gdi::COLORREF colour) {
    doc_.screenColor = colour;
    settings_.RecordScreenColor(colour);
    view_->update();
}

void CReelcraftFrame::ToggleFrameImages() {
    doc_.frameImages = !doc_.frameImages;
    settings_.RecordFrameImages(doc_.frameImages);
    // The action toggles its own check when triggered, and this line resets it from the document
    // so the two cannot disagree.
    Action(QStringLiteral("FrameImages"))->setChecked(doc_.frameImages);
    view_->update();
}

void CReelcraftFrame::ApplyLogo(const LogoOptions& logo) {
    doc_.logo = logo;
    settings_.RecordLogo(logo);
    // The logo settings are written at once rather than at close; Prepare runs before Refresh so
    // the view draws the new logo.
    settings_.Save();
    logo_.Prepare(logo);
    view_->Refresh();
}

void CReelcraftFrame::ViewAnimation(const std::string& path) {
    // Only one player: a new one replaces the one before.
    player_ = std::make_unique<CPlayerWindow>();
    // Beside the main window, so that neither hides the other.
    player_->move(frameGeometry().right() + 8, y());
    // A player whose file fails to open stays hidden.
    if (player_->Play(path)) player_->show();
}

void CReelcraftFrame::OnOpen() {
    std::string path = OpenDialog(this, {}, kProjectFilter);
    // Goes through OpenCommandLineFile, so a chosen ".ini" becomes the settings path instead of
    // being opened as a project.
    if (!path.empty()) OpenCommandLineFile(path);
}

void CReelcraftFrame::OnSave() {
    if (path_.empty()) {
        OnSaveAs();
    } else {
        SaveProject(path_);
    }
}

void CReelcraftFrame::OnSaveAs() {
    std::string path = SaveDialog(this, {}, kProjectFilter, "rcf");
    if (!path.empty()) SaveProject(path);
}

void CReelcraftFrame::OnImport() {
    // The chooser starts in the last import folder; cancelling gives an empty list, which
    // ImportImages ignores.
    QStringList paths = QFileDialog::getOpenFileNames(this, {}, QString::fromStdString(doc_.importFolder),
                                                      QString::fromLatin1(kImageFilter));
    ImportImages(paths);
}

void CReelcraftFrame::OnAttachSound() {
    // Attaching a sound, creating, extracting and viewing all share saveFolder as their starting
    // folder.
    std::string path = OpenDialog(this, doc_.saveFolder, kWaveFilter);
    if (path.empty()) return;
    doc_.saveFolder = FolderOf(path);
    settings_.RecordSavePath(doc_.saveFolder);
    AttachSound(path);
}

void CReelcraftFrame::OnCreateAvi() {
    std::string path = SaveDialog(this, doc_.saveFolder, kAviFilter, "avi");
    if (path.empty()) return;
    doc_.saveFolder = FolderOf(path);
    settings_.RecordSavePath(doc_.saveFolder);
    CreateAviTo(path);
}

void CReelcraftFrame::OnExtract() {
    std::string path = OpenDialog(this, doc_.saveFolder, kAviFilter);
    if (path.empty()) return;
    doc_.saveFolder = FolderOf(path);
    settings_.RecordSavePath(doc_.saveFolder);
    ExtractFrom(path);
}

void CReelcraftFrame::OnMerge() {
    CMergeDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog only enables its accept button once both inputs exist and an output name is
    // given.
    MergeFiles(dialog.First(), dialog.Second(), dialog.Output());
}

void CReelcraftFrame::OnAviSettings() {
    CAviSettingsDlg dialog(compress_, this);
    // A cancel leaves the compression options as they were.
    if (dialog.exec() == QDialog::Accepted) compress_ = dialog.Options();
}

void CReelcraftFrame::OnLogo() {
    CLogoDlg dialog(doc_.logo, this);
    if (dialog.exec() == QDialog::Accepted) ApplyLogo(dialog.Options());
}

void CReelcraftFrame::OnScreenColor() {
    gdi::COLORREF c = doc_.screenColor;
    QColor chosen =
        QColorDialog::getColor(QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c)), this);
    // A cancelled chooser returns an invalid colour, which leaves the screen colour unchanged.
    if (chosen.isValid()) SetScreenColor(gdi::RGB(chosen.red(), chosen.green(), chosen.blue()));
}

void CReelcraftFrame::OnViewAnimation() {
    std::string path = OpenDialog(this, doc_.saveFolder, kAviFilter);
    if (path.empty()) return;
    doc_.saveFolder = FolderOf(path);
    settings_.RecordSavePath(doc_.saveFolder);
    ViewAnimation(path);
}

void CReelcraftFrame::OnManual() { OpenInBrowser(AnimatorManualFile(programFolder_)); }
