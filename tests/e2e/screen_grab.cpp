/*
 * Reads a rectangle of the X root window over a raw xcb connection and returns it as a QImage.
 * Connect must succeed first. It opens the connection, rejects servers whose image bytes are not
 * least significant first or whose first screen is not 24 bits deep, and keeps that screen's root
 * window for Grab. The destructor closes the connection.
 */
#include "tests/e2e/screen_grab.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

ScreenGrab::~ScreenGrab() {
    if (connection_) xcb_disconnect(connection_);
}

bool ScreenGrab::Connect(const QString& display) {
    // connection_ is kept even when the connection fails, so the destructor still disconnects it
    // and Grab is not blocked by the null check.
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen || screen->root_depth != 24) return false;
    root_ = screen->root;
    return true;
}

QImage ScreenGrab::Grab(const QRect& area) const {
    if (!connection_ || area.isEmpty()) return {};
    // ~0u as the plane mask asks for every plane of each pixel.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection_, cookie, nullptr), &std::free);
    if (!reply) return {};
    // A depth-24 screen keeps a pixel in 32 bits, blue first: QImage's RGB32 once the top byte is set.
    const int stride = area.width() * 4;
    // A short reply is rejected before any copying: a 100×50 area needs at least 20000 bytes.
    if (xcb_get_image_data_length(reply.get()) < stride * area.height()) return {};
    const uint8_t* data = xcb_get_image_data(reply.get());
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::memcpy(line, data + y * stride, stride);
        for (int x = 0; x < area.width(); ++x) line[x] |= 0xFF000000u;
    }
    return image;
}
