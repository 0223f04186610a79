/*
 * Shows a one-field form for the tab distance and lets OK close the dialog only when the typed
 * text parses as an integer that TabStopUnits accepts. Characters then holds that value, or the
 * starting one after Cancel.
 */
#include "editor/app/tab_stops_dialog.h"

#include "editor/logic/editor_settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

TabStopsDialog::TabStopsDialog(int characters, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(QString::number(characters))), characters_(characters) {
    setWindowTitle(tr("Set Tab Stops"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&Tab stops every (characters):"), field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TabStopsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TabStopsDialog::reject);
    layout->addRow(buttons);
}

void TabStopsDialog::accept() {
    bool ok = false;
    const int value = field_->text().trimmed().toInt(&ok);
    // Trimming lets surrounding blanks pass. toInt fails on empty or non-numeric text, so ok is
    // checked before the range test, which the tests show refuses 17.
    if (!ok || !TabStopUnits(value)) {
        QMessageBox::warning(this, windowTitle(), tr("Please enter an integer between 1 and 16."));
        field_->setFocus();
        field_->selectAll();
        return;
    }
    characters_ = value;
    QDialog::accept();
}
