/*
 * Paints the selected row's picture, loaded by LoadPicture and stamped with the shared FrameLogo,
 * over the document's screen colour. ShowImage reloads only when the name or path differs, while
 * Refresh always reloads, so a changed logo appears. The first paintEvent runs onFirstPaint before
 * anything is drawn.
 */
#include "animator/window/reelcraft_view.h"

#include <QPainter>

#include <algorithm>

CReelcraftView::CReelcraftView(const CReelcraftDoc& doc, const FrameLogo& logo, QWidget* parent)
    : QWidget(parent), doc_(doc), logo_(logo) {
    setMinimumSize(100, 100);
}

void CReelcraftView::ShowImage(const std::string& name, const std::string& path) {
    if (name == name_ && path == path_) return;
    name_ = name;
    path_ = path;
    Refresh();
}

void CReelcraftView::Refresh() {
    // An empty name clears the picture whatever the path holds.
    picture_ = name_.empty() ? nullptr : LoadPicture(path_);
    if (picture_) logo_.DrawOn(picture_);
    update();
}

void CReelcraftView::paintEvent(QPaintEvent*) {
    if (!painted_) {
        painted_ = true;
        // The flag is set before the callback, so a repaint triggered from inside it cannot run
        // the callback again.
        if (onFirstPaint) onFirstPaint();
    }
    QPainter painter(this);
    const gdi::COLORREF c = doc_.screenColor;
    painter.fillRect(rect(), QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c)));
    if (!picture_) return;
    // Centring uses integer halving: a 32x24 image in a 100x100 view lands at (34, 38); an image
    // wider than the view starts at x = 0 and is cut at the right.
    const int x = std::max(0, (width() - picture_->Width()) / 2);
    const int y = std::max(0, (height() - picture_->Height()) / 2);
    painter.drawImage(x, y, picture_->Image());
    if (doc_.frameImages) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // From (x - 2, y - 2) to one pixel beyond the image's right and bottom edges.
        painter.drawRect(QRect(QPoint(x - 2, y - 2), QPoint(x + picture_->Width(), y + picture_->Height())));
    }
}
