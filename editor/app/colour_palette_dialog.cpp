/*
 * Builds a four-by-four grid of sixteen swatch buttons, one for each code character from 0 to F. A
 * click stores PaletteColour of that code in colour_ and accepts, so callers read Colour() once
 * exec returns Accepted.
 */
#include "editor/app/colour_palette_dialog.h"

#include "medialib/buttons/bmp_btn.h"

#include <QGridLayout>

namespace {

constexpr int kSwatchSize = 28;
constexpr char kCodes[] = "0123456789ABCDEF";

}  // namespace

CColourPaletteDlg::CColourPaletteDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Colour"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    for (int i = 0; i < 16; ++i) {
        const char code = kCodes[i];
        auto* button = new CBmpBtn(this, 1000 + i, std::string("W:") + code + "~");
        button->setFixedSize(kSwatchSize, kSwatchSize);
        connect(button, &QPushButton::clicked, this, [this, code] {
            colour_ = PaletteColour(code);
            accept();
        });
        buttons_[static_cast<size_t>(i)] = button;
        // Swatch i goes to row i / 4 and column i % 4; for example, code 'B' (i = 11) lands in row
        // 2, column 3.
        grid->addWidget(button, i / 4, i % 4);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
