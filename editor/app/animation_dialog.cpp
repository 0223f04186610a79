/*
 * Edits an animation object's fields in a dialog. The constructor fills the widgets from an
 * AnimationFields value, Fields reads them back into a new one, and Text formats that result
 * through AnimationText. Callers can reach single widgets through the header's getters, and accept
 * turns down nothing but an empty name.
 */
#include "editor/app/animation_dialog.h"

#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CAnimationDlg::CAnimationDlg(const AnimationFields& fields, const ScriptSource& script, QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(fields.name)),
      source_(new MediaFileButton(script, MediaKind::Animation, fields.source)),
      loop_(new QCheckBox(tr("&Loop"))),
      sync_(new QCheckBox(tr("S&ync"))),
      stay_(new QCheckBox(tr("S&tay on screen after playing"))),
      end_(new QRadioButton(tr("&End animation"))),
      ignore_(new QRadioButton(tr("&Ignore"))) {
    setWindowTitle(tr("Animation"));
    loop_->setChecked(fields.loop);
    sync_->setChecked(fields.sync);
    stay_->setChecked(fields.stay);
    (fields.clickEnds ? end_ : ignore_)->setChecked(true);

    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    AddRow(*grid, tr("&Source:"), source_);
    // x_, y_, width_ and height_ start null and are handed to AddPairRow. The tab-order loop and
    // Fields both read them, so they must come after these two calls.
    AddPairRow(*grid, tr("&Position:"), fields.x, fields.y, x_, y_);
    AddPairRow(*grid, tr("Si&ze:"), fields.width, fields.height, width_, height_);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(loop_);
    boxes->addWidget(sync_);
    boxes->addWidget(stay_);
    // Column 1 with a column span of -1 puts the check boxes on a fresh last row under the fields
    // rather than the labels, while the click group below starts at column 0.
    grid->addLayout(boxes, grid->rowCount(), 1, 1, -1);
    auto* click = new QGroupBox(tr("Mouse click:"));
    auto* radios = new QHBoxLayout(click);
    radios->addWidget(end_);
    radios->addWidget(ignore_);
    radios->addStretch();
    grid->addWidget(click, grid->rowCount(), 0, 1, -1);
    AddOkCancel(*this, *grid);
    QWidget* previous = source_;
    for (QWidget* next :
         std::initializer_list<QWidget*>{x_, y_, width_, height_, loop_, sync_, stay_, end_, ignore_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    setMinimumWidth(360);
}

AnimationFields CAnimationDlg::Fields() const {
    AnimationFields f;
    f.name = name_->text();
    f.source = source_->Caption();
    f.loop = loop_->isChecked();
    f.sync = sync_->isChecked();
    f.stay = stay_->isChecked();
    f.clickEnds = end_->isChecked();
    f.x = x_->text();
    f.y = y_->text();
    f.width = width_->text();
    f.height = height_->text();
    return f;
}

QString CAnimationDlg::Text() const { return AnimationText(Fields()); }

void CAnimationDlg::accept() {
    // A name made only of spaces is not empty, so it is accepted.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
