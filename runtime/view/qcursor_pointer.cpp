/*
 * Reads and moves the real pointer through QCursor in global screen coordinates, and reports
 * whether the platform lets a program move it.
 */
#include "runtime/view/qcursor_pointer.h"

#include <QCursor>
#include <QGuiApplication>

gdi::POINT QCursorPointer::Position() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void QCursorPointer::MoveTo(gdi::POINT screenPoint) { QCursor::setPos(screenPoint.x, screenPoint.y); }

bool QCursorPointer::PointerAvailable() { return !QGuiApplication::platformName().startsWith("wayland"); }
