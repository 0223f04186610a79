// The editor window's printing and the Options menu: fonts, tab stops and word wrap.

#include "editor/app/editor_window.h"

#include "editor/app/page_setup_dialog.h"
#include "editor/app/script_printing.h"
#include "editor/app/script_view.h"
#include "editor/app/tab_stops_dialog.h"
#include "editor/app/view_font.h"

#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The shared printer is created on first use, at high resolution. Print, preview, print setup and
// printer font then all use this one QPrinter, so a choice made in one dialog carries over to the
// others.
QPrinter& PrinterOf(std::unique_ptr<QPrinter>& printer) {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

}  // namespace

// Returns 0 when no view is active, otherwise the size of what PrintScript returns. The print font
// falls back to the view's screen font while none is set. An untitled script puts its title where
// a path would go.
int EditorWindow::PrintActive(QPrinter& printer) {
    ScriptView* view = ActiveView();
    if (view == nullptr) return 0;
    PrintJob job;
    job.text = view->toPlainText();
    job.font = settings_.printFont.IsSet() ? FontFromSetting(settings_.printFont) : view->font();
    job.tabCharacters = view->TabStopCharacters();
    job.header = settings_.pageSetup.header;
    job.footer = settings_.pageSetup.footer;
    job.headerTime = PageTime(settings_.pageSetup.headerTime, view->Path());
    job.footerTime = PageTime(settings_.pageSetup.footerTime, view->Path());
    job.path = view->IsUntitled() ? view->Title().toStdString() : view->Path().string();
    printer.setDocName(view->Title());
    return static_cast<int>(PrintScript(printer, job).size());
}

void EditorWindow::OnPrint() {
    QPrinter& printer = PrinterOf(printer_);
    QPrintDialog dialog(&printer, this);
    // Printing happens only when the dialog is accepted; cancelling still keeps any change made to
    // the shared printer.
    if (dialog.exec() == QDialog::Accepted) PrintActive(printer);
}

void EditorWindow::OnPrintPreview() {
    QPrintPreviewDialog preview(&PrinterOf(printer_), this);
    // The preview emits paintRequested each time it renders, and passes its own printer, so every
    // redraw prints the active view again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintActive(*printer); });
    preview.exec();
}

void EditorWindow::OnPrintSetup() {
    QPageSetupDialog dialog(&PrinterOf(printer_), this);
    dialog.exec();
}

void EditorWindow::OnPageSetup() {
    PageSetupDialog dialog(settings_.pageSetup, this);
    // The page setup is replaced only on OK.
    if (dialog.exec() == QDialog::Accepted) settings_.pageSetup = dialog.Result();
}

void EditorWindow::OnTabStops() {
    TabStopsDialog dialog(TabStopCharacters(settings_.tabStops), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // When TabStopUnits has no value for the chosen count, the old setting stays, but all views
    // are still refreshed.
    settings_.tabStops = TabStopUnits(dialog.Characters()).value_or(settings_.tabStops);
    ApplyToAllViews();
}

void EditorWindow::OnFont() {
    ScriptView* view = ActiveView();
    if (view == nullptr) return;
    bool ok = false;
    // The dialog starts from the active view's font, yet the chosen font is stored once and
    // applied to every open view.
    const QFont font = QFontDialog::getFont(&ok, view->font(), this, tr("Font"));
    if (!ok) return;
    settings_.font = SettingFromFont(font);
    ApplyToAllViews();
}

void EditorWindow::OnPrinterFont() {
    ScriptView* view = ActiveView();
    UpdateMenus();  // the tick follows the setting, not the click
    if (view == nullptr) return;
    // With neither a listed printer nor a default one, there is no device to take fonts from.
    if (QPrinterInfo::availablePrinters().isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot get printer device defaults."));
        return;
    }
    QPrinter& printer = PrinterOf(printer_);
    if (!printer.isValid()) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot get printer device context."));
        return;
    }
    const QFont current = settings_.printFont.IsSet() ? FontFromSetting(settings_.printFont) : view->font();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this, tr("Printer Font"));
    if (!ok) return;
    settings_.printFont = SettingFromFont(font);
    UpdateMenus();
}

// printFont is reset to a default FontSetting. While that setting is not set, printing and the
// Printer Font dialog use the view's own font.
void EditorWindow::OnMirrorDisplayFont() {
    settings_.printFont = FontSetting();
    UpdateMenus();
}

// Word wrap is one setting for all views, toggled on each call.
void EditorWindow::OnWordWrap() {
    settings_.wordWrap = !settings_.wordWrap;
    ApplyToAllViews();
}
