#pragma once

// The Logo dialog "Company Logo": whether to add the logo to all frames, the logo picture (a
// bitmap button showing it; a click chooses another file), its position, whether to draw it
// transparently, and the transparent colour or "Get from logo (0, 0)". Unticking "Add logo to all
// the frames" disables everything else; unticking "Draw transparently" disables the colour button
// and "Get from logo (0, 0)".

#include "animator/project/reelcraft_doc.h"

#include <QDialog>

#include <functional>

class CBmpBtn;
class QCheckBox;
class QPushButton;
class QSpinBox;

class CLogoDlg : public QDialog {
    Q_OBJECT

public:
    explicit CLogoDlg(const LogoOptions& options, QWidget* parent = nullptr);

    LogoOptions Options() const;

    // Chooses the logo file; a file dialog unless a test replaces it. Empty: no change.
    std::function<std::string()> chooseLogoFile;
    // Chooses the transparent colour; the colour chooser unless a test replaces it.
    std::function<bool(gdi::COLORREF&)> chooseColour;

    QCheckBox* UseLogoBox() const { return useLogo_; }
    QCheckBox* TransparentBox() const { return transparent_; }
    QCheckBox* FromLogoBox() const { return fromLogo_; }
    QPushButton* ColourButton() const { return colour_; }
    CBmpBtn* LogoButton() const { return logoButton_; }
    QSpinBox* XEdit() const { return x_; }
    QSpinBox* YEdit() const { return y_; }

private:
    void UpdateEnabling();
    void ShowColour();

    std::string file_;
    gdi::COLORREF transparentColour_;
    QCheckBox* useLogo_ = nullptr;
    CBmpBtn* logoButton_ = nullptr;
    QSpinBox* x_ = nullptr;
    QSpinBox* y_ = nullptr;
    QCheckBox* transparent_ = nullptr;
    QPushButton* colour_ = nullptr;
    QCheckBox* fromLogo_ = nullptr;
};
