/*
 * Shows a frame's FrameFields in a grid of widgets and reads them back with Fields. Text turns
 * those fields into script text through FrameText, together with whether a new frame is added. OK
 * is refused while the name is empty.
 */
#include "editor/app/frame_dialog.h"

#include "editor/app/colour_button.h"
#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

CFrameDlg::CFrameDlg(const FrameFields& fields, bool add, const ScriptSource& script, QWidget* parent)
    : QDialog(parent),
      add_(add),
      name_(new QLineEdit(fields.name)),
      background_(new MediaFileButton(script, MediaKind::Image, fields.background)),
      colour_(new ColourButton(fields.colour, ColourButton::Chooser::System)),
      centre_(new QCheckBox(tr("&Centre on screen"))) {
    setWindowTitle(tr("Frame"));
    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    AddRow(*grid, tr("&Background:"), background_);
    // The x_ and y_ members, like width_ and height_ below, are passed to AddPairRow and used as
    // its edits from here on.
    AddPairRow(*grid, tr("&Position:"), fields.x, fields.y, x_, y_);
    // The checkbox takes a new row under the position row, spanning from column 1 to the last
    // column.
    grid->addWidget(centre_, grid->rowCount(), 1, 1, -1);
    AddPairRow(*grid, tr("Si&ze:"), fields.width, fields.height, width_, height_);
    AddRow(*grid, tr("C&olour:"), colour_);
    AddOkCancel(*this, *grid);
    // The tab order runs from the background button through the position edits, centre box and
    // size edits to the colour button.
    QWidget* previous = background_;
    for (QWidget* next : std::initializer_list<QWidget*>{x_, y_, centre_, width_, height_, colour_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    setMinimumWidth(360);

    // The box can be checked only when centring is allowed for this frame. While it is checked,
    // the position edits are disabled.
    centre_->setEnabled(fields.centreEnabled);
    centre_->setChecked(fields.centreEnabled && fields.centre);
    x_->setEnabled(!centre_->isChecked());
    y_->setEnabled(!centre_->isChecked());
    connect(centre_, &QCheckBox::toggled, this, [this](bool centred) {
        x_->setEnabled(!centred);
        y_->setEnabled(!centred);
    });
}

FrameFields CFrameDlg::Fields() const {
    FrameFields f;
    f.name = name_->text();
    f.background = background_->Caption();
    f.x = x_->text();
    f.y = y_->text();
    f.width = width_->text();
    f.height = height_->text();
    f.colour = colour_->Colour();
    // Reporting whether the box is enabled keeps centreEnabled unchanged when the fields are read
    // back.
    f.centreEnabled = centre_->isEnabled();
    f.centre = centre_->isChecked();
    return f;
}

QString CFrameDlg::Text() const { return FrameText(Fields(), add_); }

void CFrameDlg::accept() {
    // No message is shown; OK simply does nothing until a name is typed.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
