#pragma once

// "Colour": sixteen bitmap buttons captioned "W:0~" to "W:F~"; a click closes the dialog with the
// colour of the button.

#include "editor/logic/colour_names.h"

#include <QDialog>

#include <array>

class CBmpBtn;

class CColourPaletteDlg : public QDialog {
    Q_OBJECT

public:
    explicit CColourPaletteDlg(QWidget* parent = nullptr);

    Rgb Colour() const { return colour_; }
    CBmpBtn* Button(int index) const { return buttons_[static_cast<size_t>(index)]; }

private:
    std::array<CBmpBtn*, 16> buttons_{};
    Rgb colour_ = kBlack;
};
