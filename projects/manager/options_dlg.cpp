/*
 * Builds the Options dialog and collects its values. Four program buttons keep their full paths in
 * values_, while their captions show a copy with each '~' replaced, and two check boxes hold the
 * confirm and Internet flags. Pressing a program button runs a file choice through the hooks.
 * Values reads values_ and the check states, and Edit copies them into the caller's settings only
 * on OK.
 */
#include "projects/manager/options_dlg.h"

#include <QLabel>

#include <filesystem>

#include "medialib/buttons/bmp_btn.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "platform/gdi/text.h"

namespace {

QRect PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The folder the dialog's file choices start in while the program runs.
std::string& LastFolder() {
    // Shared by every Options dialog for the program's lifetime; it is empty until the first
    // choice, then holds the folder of the last chosen file.
    static std::string folder;
    return folder;
}

// A "~" would end the caption entry, so the shown text has none; the value itself is kept apart.
std::string CaptionText(std::string value) {
    // Example: "a~b.exe" is shown as "a-b.exe".
    for (char& c : value) {
        if (c == '~') c = '-';
    }
    return value;
}

constexpr const char* kLabels[] = {"&Editor:", "&Paint:", "&AVI:", "&Sound:"};

}  // namespace

COptionsDlg::COptionsDlg(const ManagerSettings& settings, ManagerHooks hooks, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      hooks_(ManagerHooks::WithDefaults(std::move(hooks))) {
    SetControlId(this, kDialogId);
    setWindowTitle(QStringLiteral("Options"));
    setFont(gdi::FontFromLogFont(DialogFont()));
    setFixedSize(PixelRect(0, 0, 260, 132).size());
    const std::string values[] = {settings.editor, settings.paint, settings.avi, settings.sound};
    // Row i sits 18 units below row i-1, and its button gets identifier kEditorId + i, so 1000 to
    // 1003 match kEditorId, kPaintId, kAviId and kSoundId in label order.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLabels[i]), this);
        label->setGeometry(PixelRect(7, 10 + 18 * i, 36, 10));
        values_[i] = values[i];
        programs_[i] = new CBmpBtn(this, kEditorId + i, "J:L~");
        programs_[i]->SetCaptionText(CaptionText(values[i]));
        programs_[i]->setGeometry(PixelRect(45, 7 + 18 * i, 208, 14));
        programs_[i]->setAutoDefault(false);
        // The buddy lets the label's & shortcut move the focus to the program button.
        label->setBuddy(programs_[i]);
        connect(programs_[i], &QPushButton::clicked, this, [this, i] { ChooseProgram(i); });
    }
    confirm_ = new CBmpBtn(this, kConfirmId, "s:C~T:C~C:Confirm &Deletions~");
    confirm_->setGeometry(PixelRect(7, 82, 150, 12));
    confirm_->SetCheck(settings.confirm);
    internet_ = new CBmpBtn(this, kInternetId, "s:C~T:C~C:'Make' generates Internet version~");
    internet_->setGeometry(PixelRect(7, 96, 150, 12));
    internet_->SetCheck(settings.netVersion);
    SetGroupStart(internet_, true);

    auto* ok = new CBmpBtn(this, 1, "U:<OKN~D:<OKA~L:/~");
    ok->setGeometry(PixelRect(160, 111, 47, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new CBmpBtn(this, 2, "U:<SEN~D:<SEA~L:/~");
    cancel->setGeometry(PixelRect(207, 111, 47, 14));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// settings is left untouched when the dialog is cancelled or closed.
bool COptionsDlg::Edit(ManagerSettings& settings, const ManagerHooks& hooks, QWidget* parent) {
    COptionsDlg dialog(settings, hooks, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.Values();
    return true;
}

ManagerSettings COptionsDlg::Values() const {
    ManagerSettings values;
    values.editor = values_[0];
    values.paint = values_[1];
    values.avi = values_[2];
    values.sound = values_[3];
    values.confirm = confirm_->IsChecked();
    values.netVersion = internet_->IsChecked();
    return values;
}

// Finds the child control with that identifier; the result is null when there is none or when it
// is not a CBmpBtn.
CBmpBtn* COptionsDlg::Button(int id) const { return qobject_cast<CBmpBtn*>(FindControl(this, id)); }

void COptionsDlg::ChooseProgram(int index) {
    const std::string chosen =
        hooks_.chooseFile({false, LastFolder(), "Programs (*.exe);;All files (*)", "exe"});
    // A cancelled choice keeps both the old program and LastFolder.
    if (chosen.empty()) return;
    // The next choice, in this dialog or a later Options dialog, starts in this file's folder.
    LastFolder() = std::filesystem::path(chosen).parent_path().string();
    values_[index] = chosen;
    programs_[index]->SetCaptionText(CaptionText(chosen));
}
