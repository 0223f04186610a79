#pragma once

#include <QDialog>
#include <QImage>

#include "runtime/media/page_geometry.h"

// The full-screen page viewer of DoPage: a frameless modal window of the picture's size (at most
// the screen's), the pointer hidden at its centre. A picture larger than the screen follows the
// pointer's movements. A click, Enter or Escape closes it.
class PageViewer : public QDialog {
    Q_OBJECT
public:
    // screen: the screen's size; the picture may be null (a missing file shows nothing).
    PageViewer(QImage picture, QSize screen, QWidget* owner);

    const PageGeometry& Geometry() const { return geometry_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void CentrePointer();

    QImage picture_;
    PageGeometry geometry_;
    QPoint last_;
};
