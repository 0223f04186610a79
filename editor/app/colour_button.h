#pragma once

// A dialog's colour button: a bitmap button that shows its colour through its caption
// "W:R%dG%dB%d~" and lets the author choose another, with the system colour chooser or the
// sixteen-colour palette.

#include "editor/logic/colour_names.h"
#include "medialib/buttons/bmp_btn.h"

class ColourButton : public CBmpBtn {
    Q_OBJECT

public:
    enum class Chooser { System, Palette };

    ColourButton(Rgb colour, Chooser chooser, QWidget* parent = nullptr);

    Rgb Colour() const { return colour_; }
    void SetColour(Rgb colour);

signals:
    // The author chose a colour (also the same one again).
    void colourChosen(Rgb colour);

private:
    void Choose();

    Rgb colour_;
    Chooser chooser_;
};
