#include "runtime/view/presentation_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <utility>

#include "medialib/images/builtin_resources.h"
#include "platform/gdi/surface.h"
#include "runtime/view/vistrel_view.h"

namespace {

// The screen as the presentation measures it (a test may stand in another size).
gdi::SIZE ScreenExtent() { return gdi::GetScreenSize(); }

}  // namespace

PresentationWindow::PresentationWindow(CVistrelDoc& doc)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("Vistrel");
    // Created tiny at the origin; the base frame gives it its place while the script loads.
    setGeometry(0, 0, 1, 1);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource("Vistrel"))));
    setCursor(Qt::ArrowCursor);
    // The window draws its own background or none at all (see paintEvent).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    view_ = new CVistrelView(doc, this);
    view_->setGeometry(0, 0, 1, 1);
    setAcceptDrops(true);
}

gdi::SIZE PresentationWindow::ScreenSize() const { return ScreenExtent(); }

gdi::SIZE PresentationWindow::DesktopSize() const { return ScreenExtent(); }

void PresentationWindow::Place(const BaseFramePlacement& placement) {
    const gdi::RECT& w = placement.window;
    const gdi::RECT& v = placement.view;
    setGeometry(w.left, w.top, w.Width(), w.Height());
    view_->setGeometry(v.left, v.top, v.Width(), v.Height());
    blackout_ = placement.blackout;
    if (!blackout_) return;
    // Black at once, before the presentation draws anything.
    fillPending_ = true;
    repaint(QRegion(rect()).subtracted(view_->geometry()));
}

void PresentationWindow::paintEvent(QPaintEvent*) {
    // The fill of a fresh blackout is not an erase request; every other paint is one.
    const bool fill = std::exchange(fillPending_, false) || erase_.Request(blackout_);
    if (!fill) return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void PresentationWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PresentationWindow::dropEvent(QDropEvent* event) {
    // The running document cannot be loaded a second time, so each dropped file gets a runtime
    // of its own.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile()) continue;
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {url.toLocalFile()});
    }
    event->acceptProposedAction();
}

void PresentationWindow::closeEvent(QCloseEvent* event) {
    // Whatever waits in the presentation stops waiting; nothing more runs.
    view_->NoteClosing();
    QWidget::closeEvent(event);
}
