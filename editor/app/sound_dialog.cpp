/*
 * Builds the sound dialog from given fields. It holds a name edit, a MediaFileButton for the
 * source, Loop and Sync check boxes, and a Mouse click group of two radio buttons, with OK and
 * Cancel. Fields reads the values back, taking the source from the button's caption, and Text
 * renders them through SoundText.
 */
#include "editor/app/sound_dialog.h"

#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

CSoundDlg::CSoundDlg(const SoundFields& fields, const ScriptSource& script, QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(fields.name)),
      source_(new MediaFileButton(script, MediaKind::Sound, fields.source)),
      loop_(new QCheckBox(tr("&Loop"))),
      sync_(new QCheckBox(tr("S&ync"))),
      end_(new QRadioButton(tr("&End sound"))),
      ignore_(new QRadioButton(tr("&Ignore"))) {
    setWindowTitle(tr("Sound"));
    loop_->setChecked(fields.loop);
    sync_->setChecked(fields.sync);
    (fields.clickEnds ? end_ : ignore_)->setChecked(true);

    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    AddRow(*grid, tr("&Source:"), source_);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(loop_);
    boxes->addWidget(sync_);
    boxes->addStretch();
    // Each of these goes in a new row after the last one. The check boxes start at column 1 and
    // span to the last column, while the group below starts at column 0 and spans the whole width.
    grid->addLayout(boxes, grid->rowCount(), 1, 1, -1);
    auto* click = new QGroupBox(tr("Mouse click:"));
    auto* radios = new QHBoxLayout(click);
    radios->addWidget(end_);
    radios->addWidget(ignore_);
    radios->addStretch();
    grid->addWidget(click, grid->rowCount(), 0, 1, -1);
    AddOkCancel(*this, *grid);
    setMinimumWidth(360);
}

SoundFields CSoundDlg::Fields() const {
    // Only the End sound state is stored. The two radios share the group box, so they are
    // exclusive, and Ignore is always its opposite.
    return {name_->text(), source_->Caption(), loop_->isChecked(), sync_->isChecked(), end_->isChecked()};
}

QString CSoundDlg::Text() const { return SoundText(Fields()); }

void CSoundDlg::accept() {
    // A blank name keeps the dialog open; no other field is checked.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
