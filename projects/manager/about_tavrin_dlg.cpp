/*
 * Builds the fixed-size About box from a logo, three lines of text and an OK button. Each part is
 * placed by a rectangle given in dialog units and converted to pixels, and OK, the default button,
 * accepts and closes the box.
 */
#include "projects/manager/about_tavrin_dlg.h"

#include <QLabel>
#include <QPixmap>

#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/button_bitmaps.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "platform/gdi/text.h"

namespace {

// Turns a dialog-unit rectangle into a pixel QRect, keeping the converted left, top, width and
// height.
QRect PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

CAboutTavrinDlg::CAboutTavrinDlg(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetControlId(this, kDialogId);
    setWindowTitle(QStringLiteral("About Tavrin"));
    setFont(gdi::FontFromLogFont(DialogFont()));
    setFixedSize(PixelRect(0, 0, 200, 80).size());
    auto* logo = new QLabel(this);
    // When the built-in bitmap is not found, the label stays empty but keeps its place in the
    // layout.
    if (const gdi::HBITMAP picture = LookupBuiltinBitmap("<TAVRIN")) {
        logo->setPixmap(QPixmap::fromImage(picture->Image()));
    }
    logo->setGeometry(PixelRect(7, 7, 100, 42));
    auto* text = new QLabel(QStringLiteral("Tavrin Projects\nVersion 1.0\nNorthvale"), this);
    text->setGeometry(PixelRect(110, 10, 85, 36));
    auto* ok = new CBmpBtn(this, 1, "U:<OKN~D:<OKA~L:/~");
    ok->setGeometry(PixelRect(146, 59, 47, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
