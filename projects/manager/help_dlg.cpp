/*
 * Builds the Help dialog as a column of picture buttons and carries out their three actions
 * through the hooks, so starting programs, the OK/Cancel question and finding a browser can all be
 * replaced. Every action button runs its member function and then closes the dialog with accept,
 * while Cancel rejects it.
 */
#include "projects/manager/help_dlg.h"

#include "medialib/buttons/bmp_btn.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "platform/gdi/text.h"
#include "platform/message/message_display.h"
#include "platform/shell/command_line.h"
#include "projects/launch_lines.h"

namespace {

QRect PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

CHelpDlg::CHelpDlg(std::filesystem::path programFolder, ManagerHooks hooks, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)),
      hooks_(ManagerHooks::WithDefaults(std::move(hooks))) {
    SetControlId(this, kDialogId);
    setWindowTitle(QStringLiteral("Help"));
    setFont(gdi::FontFromLogFont(DialogFont()));
    setFixedSize(PixelRect(0, 0, 130, 82).size());
    // Each row pairs a control identifier and caption with the member function its button runs,
    // and the buttons are laid out in this order.
    const struct {
        int id;
        const char* text;
        void (CHelpDlg::*action)();
    } entries[] = {{kTutorialId, "&Run the tutorial...", &CHelpDlg::OnTutorial},
                   {kHelpFileId, "&Open the help file...", &CHelpDlg::OnHelpFile},
                   {kWebId, "&Web support...", &CHelpDlg::OnWebSupport}};
    // Rows are 18 units apart, so the buttons start at 7, 25 and 43 and Cancel at 61, which ends
    // at 75, inside the 82-unit height.
    int y = 7;
    for (const auto& entry : entries) {
        auto* button = new CBmpBtn(this, entry.id, std::string("C:") + entry.text + "~");
        button->setGeometry(PixelRect(7, y, 116, 14));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, action = entry.action] {
            (this->*action)();
            // The dialog closes even when the action found nothing or its question was cancelled.
            accept();
        });
        y += 18;
    }
    auto* cancel = new CBmpBtn(this, 2, "C:&Cancel~");
    cancel->setGeometry(PixelRect(7, y, 116, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CHelpDlg::OnTutorial() {
    // Drive letters stand for the mounted media folders here; the search runs again after OK.
    for (;;) {
        if (const auto tutorial = FindTutorial(hooks_.mediaFolders())) {
            hooks_.start(tutorial->string());
            return;
        }
        // Cancel ends the search; OK repeats it over the media folders as they are at that moment.
        if (!hooks_.confirm("Please insert the Tavrin CD")) return;
    }
}

void CHelpDlg::OnHelpFile() { OpenWithBrowser(HelpFile(programFolder_).string()); }

void CHelpDlg::OnWebSupport() { OpenWithBrowser(kSupportAddress); }

void CHelpDlg::OpenWithBrowser(const std::string& target) {
    // Without an associated program a message is shown and nothing is started.
    const std::optional<std::string> program = hooks_.findProgram(target);
    if (!program) {
        ShowMessage("Tavrin", "Web browser not found");
        return;
    }
    // Quoted: the program folder may hold blanks.
    hooks_.start(*program + " " + QuoteArgument(target));
}
