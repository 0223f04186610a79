/*
 * Builds the modal message box with its geometry given in dialog units, and draws its background
 * once, when it is built, into an off-screen gdi::Surface that paintEvent copies to the widget.
 * showEvent, moveEvent and hideEvent keep the surface's visibility and screen origin in step with
 * the dialog. MessageBoxDisplay wraps the box as a message display and falls back to standard
 * error when there is no widget application.
 */
#include "medialib/dialogs/message_box.h"

#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/button_bitmaps.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "medialib/images/blit.h"
#include "medialib/images/cbmp.h"
#include "platform/gdi/text.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

constexpr gdi::COLORREF kMagenta = 0xFF00FF;

QRect PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

CMessageBox::CMessageBox(const std::string& title, const std::string& text, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetControlId(this, kDialogId);
    setWindowTitle(gdi::DecodeText(title));
    setModal(true);
    // The client area is 264 × 114 dialog units, and the dialog keeps that fixed size.
    const QRect client = PixelRect(0, 0, 264, 114);
    setFixedSize(client.size());
    setFont(gdi::FontFromLogFont(DialogFont()));

    m_text = new QLabel(gdi::DecodeText(text), this);
    SetControlId(m_text, kTextId);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setGeometry(PixelRect(90, 41, 167, 66));

    m_ok = new CBmpBtn(this, kOkId, kOkCaption);
    m_ok->setGeometry(PixelRect(210, 7, 47, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // The surface covers exactly the client area, so its image is drawn at (0, 0) without scaling.
    m_surface = std::make_unique<gdi::Surface>(client.width(), client.height());
    m_surface->SetVisible(false);
    // A repaint of the surface schedules a widget repaint, which copies the new image.
    m_surface->SetRepaintHandler([this](const gdi::RECT&) { update(); });
    DrawBackground();
}

CMessageBox::~CMessageBox() = default;

void CMessageBox::DrawBackground() {
    gdi::DCPtr dc = gdi::CreateWindowDC(*m_surface);
    // The grey fill is drawn first, so it stays visible wherever a picture is missing.
    FillRectSolid(*dc, m_surface->ClientRect(), 0xC0C0C0);
    CBmp background;
    background.Attach(LookupBuiltinBitmap("BGD.B4"), nullptr);
    background.TileWindow(*m_surface);
    // Drawn only when the picture is found, keyed on magenta at the top-left corner.
    if (const gdi::HBITMAP think = LookupBuiltinBitmap("THINK.B4"))
        TransparentDraw(*dc, think, 0, 0, kMagenta);
}

void CMessageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface->FrontBuffer()->Image());
}

void CMessageBox::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The surface is told where the client area lies on screen each time the dialog moves.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_surface->SetScreenOrigin({origin.x(), origin.y()});
}

void CMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_surface->SetScreenOrigin({origin.x(), origin.y()});
    m_surface->SetVisible(true);
    m_surface->Raise();
}

void CMessageBox::hideEvent(QHideEvent* event) {
    // The surface is hidden before the dialog itself hides.
    m_surface->SetVisible(false);
    QDialog::hideEvent(event);
}

MessageDisplay MessageBoxDisplay() {
    return [](const std::string& title, const std::string& text) {
        // A core or GUI-only application cannot show a widget dialog, so only a QApplication gets
        // the box.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            WriteMessageToStandardError(title, text);
            return;
        }
        // The active window, possibly null, becomes the parent; exec blocks until the box is
        // closed.
        CMessageBox box(title, text, QApplication::activeWindow());
        box.exec();
    };
}
