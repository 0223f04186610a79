#pragma once

#include <QImage>
#include <QRect>
#include <QString>

struct xcb_connection_t;

// Reads pixels off the X server's screen (what a screenshot shows, without the pointer).
class ScreenGrab {
public:
    ScreenGrab() = default;
    ~ScreenGrab();
    ScreenGrab(const ScreenGrab&) = delete;
    ScreenGrab& operator=(const ScreenGrab&) = delete;

    // False when the display cannot be reached or its pixels are not 32-bit little-endian.
    bool Connect(const QString& display);
    // The area of the screen as RGB32; a null image when it cannot be read.
    QImage Grab(const QRect& area) const;

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};
