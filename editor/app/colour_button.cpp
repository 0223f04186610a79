/*
 * Keeps a colour on a bitmap button whose caption is built from it. The constructor sets the
 * caption and connects clicks to Choose. Choose opens the palette dialog or a Qt colour dialog,
 * depending on chooser_, and stores the result through SetColour.
 */
#include "editor/app/colour_button.h"

#include "editor/app/colour_palette_dialog.h"

#include <QColorDialog>

ColourButton::ColourButton(Rgb colour, Chooser chooser, QWidget* parent)
    : CBmpBtn(parent), colour_(colour), chooser_(chooser) {
    setFixedSize(48, 22);
    SetColour(colour);
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

void ColourButton::SetColour(Rgb colour) {
    colour_ = colour;
    SetCaption(ColourCaption(colour).toStdString());
}

void ColourButton::Choose() {
    if (chooser_ == Chooser::Palette) {
        CColourPaletteDlg palette(window());
        if (palette.exec() != QDialog::Accepted) return;
        SetColour(palette.Colour());
    } else {
        QColorDialog dialog(QColor(RedOf(colour_), GreenOf(colour_), BlueOf(colour_)), window());
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        const QColor chosen = dialog.selectedColor();
        SetColour(MakeRgb(chosen.red(), chosen.green(), chosen.blue()));
    }
    // Reached only after a dialog was accepted, because a cancelled dialog returns early and emits
    // nothing.
    emit colourChosen(colour_);
}
