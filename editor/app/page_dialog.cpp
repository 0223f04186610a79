/*
 * Lays out the name edit and an image-kind file button, then turns their contents back into
 * PageFields and, through PageText, into declaration text.
 */
#include "editor/app/page_dialog.h"

#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QGridLayout>
#include <QLineEdit>

CPageDlg::CPageDlg(const PageFields& fields, const ScriptSource& script, QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(fields.name)),
      source_(new MediaFileButton(script, MediaKind::Image, fields.source)) {
    setWindowTitle(tr("Page"));
    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    AddRow(*grid, tr("&Source:"), source_);
    AddOkCancel(*this, *grid);
    setMinimumWidth(360);
}

// The source is the button's caption, not its shown text, so an "&" in a file name is kept as it
// is.
PageFields CPageDlg::Fields() const { return {name_->text(), source_->Caption()}; }

QString CPageDlg::Text() const { return PageText(Fields()); }

void CPageDlg::accept() {
    // No message is shown; the dialog simply stays open.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
