/*
 * Loads the SOURCE picture under a wait cursor, then shows it in a modal PageViewer sized to a
 * screen. Show does not return until the viewer closes.
 */
#include "runtime/media/media_page.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "medialib/images/cbmp.h"
#include "platform/gdi/bitmap.h"
#include "runtime/media/page_viewer.h"
#include "runtime/objects/object_host.h"

void MediaPage::Show() {
    QImage picture;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CBmp file;
        // A missing file was reported by the path lookup; the viewer then shows an empty picture.
        if (file.Load(host_->ResolveMediaFile(source_)) && file.Bitmap()) picture = file.Bitmap()->Image();
        QApplication::restoreOverrideCursor();
    }
    QWidget* owner = host_->ViewWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    // The size comes from the view's screen, or from the primary screen when there is no view, or
    // is 640x480 when no screen is known.
    const QSize size = screen != nullptr ? screen->size() : QSize(640, 480);
    PageViewer viewer(picture, size, owner);
    // exec blocks until the viewer is closed.
    viewer.exec();
}
