#pragma once

// Pictures for the drawing tests: a canvas to draw objects on, made media pictures, and the
// pixel-exact comparison with the expected images.

#include <QImage>

#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"

// Text needs an application object; made on first use, destroyed when the tests end.
void EnsureGuiApplication();

// A memory DC on a bitmap of the size, filled with the colour.
struct Canvas {
    Canvas(int width, int height, gdi::COLORREF fill);
    QImage Image() const { return bitmap->Image(); }
    gdi::DCPtr dc;
    gdi::HBITMAP bitmap;
};

// A photograph stand-in: a frame, a diagonal and a gradient, so that position, size, stretching
// and the part taken all show.
QImage PhotoPicture(int width, int height);
// A blue disc with a white rim on magenta (RGB 255, 0, 255), the key colour of the tests.
QImage SpritePicture(int width, int height);
// A small tile with a mark of the colour in one corner, so that the tile grid shows.
QImage TilePicture(int width, int height, QRgb mark);

// Compares with tests/expected/<name>.png. With TAVRIN_UPDATE_EXPECTED=1 the expected image is
// written instead, to be looked at before it is committed.
void ExpectPicture(const QImage& actual, const std::string& name);
