/*
 * Builds the frameless modal base that the runtime's dialogs share. The constructor converts the
 * size from dialog units, fills an offscreen surface once with grey and then the tiled built-in
 * bitmap, and adds the picture button along the left edge. After that, paintEvent only copies that
 * surface's front buffer, so a subclass places its own controls over a background that never
 * changes.
 */
#include "runtime/view/runtime_dialog.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/button_bitmaps.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "medialib/images/blit.h"
#include "medialib/images/cbmp.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

namespace {

constexpr char kPictureCaption[] = "U:<MADEWITH~S:D2821~u:hand~";

}  // namespace

QRect RuntimeDialog::PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

RuntimeDialog::RuntimeDialog(QWidget* parent, int dialogId, int width, int height, int pictureId)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    SetControlId(this, dialogId);
    setModal(true);
    const QRect client = PixelRect(0, 0, width, height);
    setFixedSize(client.size());
    setFont(gdi::FontFromLogFont(DialogFont()));

    // The surface stays hidden and is never shown itself; it only holds the pixels that paintEvent
    // copies.
    surface_ = std::make_unique<gdi::Surface>(client.width(), client.height());
    surface_->SetVisible(false);
    // A light grey stays where the picture is missing.
    gdi::DCPtr dc = gdi::CreateWindowDC(*surface_);
    FillRectSolid(*dc, surface_->ClientRect(), 0xC0C0C0);
    CBmp background;
    background.Attach(LookupBuiltinBitmap("BGD.B4"), nullptr);
    background.TileWindow(*surface_);

    picture_ = new CBmpBtn(this, pictureId, kPictureCaption);
    // The picture button spans the dialog's full height and its left 104 dialog units.
    picture_->setGeometry(PixelRect(0, 0, 104, height));
    connect(picture_, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerAddress))); });
}

RuntimeDialog::~RuntimeDialog() = default;

void RuntimeDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_->FrontBuffer()->Image());
}
