/*
 * Builds the test canvases and the made-up media pictures, and hands actual images to the
 * expected-image comparison for the tests' directory. The pictures are RGB32 images computed pixel
 * by pixel, so the tests can name exact pixel colours.
 */
#include "runtime/objects/tests/picture_support.h"

#include <QGuiApplication>
#include <QPainter>

#include "platform/gdi/raster_ops.h"
#include "platform/gdi/shapes.h"
#include "platform/testing/expected_image.h"
#include "platform/testing/test_application.h"

void EnsureGuiApplication() { test_application::Get<QGuiApplication>("runtime_objects_tests"); }

Canvas::Canvas(int width, int height, gdi::COLORREF fill)
    : dc(gdi::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateBitmap(width, height, 32)) {
    // The bitmap is selected into the DC before the fill, so the fill and every later drawing land
    // in it.
    dc->SelectBitmap(bitmap);
    gdi::FillRect(*dc, {0, 0, width, height}, gdi::CreateSolidBrush(fill));
}

QImage PhotoPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Red rises with x from 40 and blue rises with y from 60, using integer division. For example,
    // with width 40, x = 20 gives red 140.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 + 200 * x / width, 80, 60 + 180 * y / height));
    // Edges are set in this order: black top and bottom rows, then white left and right columns
    // over their ends, then the yellow diagonal last. So (0, 0) and (width-1, height-1) end up
    // yellow.
    for (int x = 0; x < width; ++x) {
        image.setPixel(x, 0, qRgb(0, 0, 0));
        image.setPixel(x, height - 1, qRgb(0, 0, 0));
    }
    for (int y = 0; y < height; ++y) {
        image.setPixel(0, y, qRgb(255, 255, 255));
        image.setPixel(width - 1, y, qRgb(255, 255, 255));
        // The max with 1 keeps a picture of height 1 from dividing by zero.
        image.setPixel(y * (width - 1) / std::max(1, height - 1), y, qRgb(255, 255, 0));
    }
    return image;
}

QImage SpritePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    // r is half the smaller side less one. Pixels within r form the disc, and those within 2 of
    // its rim are white.
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0, r = std::min(width, height) / 2.0 - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= r * r)
                image.setPixel(x, y, d2 >= (r - 2) * (r - 2) ? qRgb(255, 255, 255) : qRgb(20, 60, 200));
        }
    return image;
}

QImage TilePicture(int width, int height, QRgb mark) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x + y) % 4 < 2) ? qRgb(230, 220, 180) : qRgb(200, 190, 150));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, mark);
    return image;
}

void ExpectPicture(const QImage& actual, const std::string& name) {
    expected_image::Expect(actual, TAVRIN_TEST_DIR, name, QImage::Format_RGB32);
}
