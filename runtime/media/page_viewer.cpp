/*
 * Shows the picture in a frameless modal dialog placed by PageGeometry and paints it at the
 * geometry's offset over black. Each pointer move is measured against last_, the previous global
 * position. Near a screen edge the pointer is warped back to the window centre and last_ is reset
 * there, so panning can go on indefinitely. A click, Enter or Escape accepts, and done restores
 * the cursor.
 */
#include "runtime/media/page_viewer.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PageViewer::PageViewer(QImage picture, QSize screen, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog),
      picture_(std::move(picture)),
      geometry_(screen.width(), screen.height(), picture_.width(), picture_.height()) {
    setModal(true);
    // Tracking is needed so that moves arrive without a button held; panning relies on them.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const gdi::RECT& window = geometry_.Window();
    setGeometry(window.left, window.top, window.Width(), window.Height());
    setCursor(Qt::BlankCursor);
}

void PageViewer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const gdi::POINT offset = geometry_.Offset();
    painter.drawImage(offset.x, offset.y, picture_);
}

void PageViewer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint now = event->globalPosition().toPoint();
    if (geometry_.Pans()) {
        if (geometry_.Pan(now.x() - last_.x(), now.y() - last_.y())) update();
        if (geometry_.NearScreenEdge({now.x(), now.y()})) {
            CentrePointer();
            // last_ was just set to the centre, so overwriting it with the edge point would spoil
            // the next delta.
            return;
        }
    }
    last_ = now;
}

void PageViewer::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) accept();
}

void PageViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PageViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring after the show makes the first move's delta start from the centre, not from
    // wherever the pointer was.
    CentrePointer();
}

void PageViewer::done(int result) {
    unsetCursor();
    QDialog::done(result);
}

void PageViewer::CentrePointer() {
    const gdi::POINT centre = geometry_.WindowCentre();
    last_ = QPoint(centre.x, centre.y);
    QCursor::setPos(last_);
}
