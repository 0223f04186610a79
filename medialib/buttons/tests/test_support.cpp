/*
 * Implements the shared test helpers: one application object obtained from the test harness, a
 * generated picture for each named piece of artwork, and comparison against stored expected
 * images.
 */
#include "medialib/buttons/tests/test_support.h"

#include <QColor>
#include <QPainter>

#include <map>

#include "platform/testing/expected_image.h"
#include "platform/testing/test_application.h"

QApplication& App() { return test_application::Get<QApplication>("medialib_widget_tests"); }

gdi::HBITMAP MakeTestPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    // lighter(170) sets the field clearly apart from the frame and diagonal drawn in the full
    // colour.
    image.fill(QColor(colour).lighter(170));
    for (int x = 0; x < width; ++x) image.setPixel(x, 0, colour), image.setPixel(x, height - 1, colour);
    for (int y = 0; y < height; ++y) image.setPixel(0, y, colour), image.setPixel(width - 1, y, colour);
    // The diagonal stops at the shorter side: on 47×14 it runs from (0,0) to (13,13).
    for (int i = 0; i < std::min(width, height); ++i) image.setPixel(i, i, colour);
    return gdi::CreateBitmapFromImage(image);
}

TestPictures::TestPictures()
    : m_lookup([](const std::string& name) -> gdi::HBITMAP {
          struct Picture {
              int width, height;
              QRgb colour;
          };
          // The table is built once, but each hit makes a fresh bitmap through MakeTestPicture.
          static const std::map<std::string, Picture> pictures = {
              {"<OKN", {47, 14, 0x0000C0}},     {"<OKA", {47, 14, 0xC00000}},
              {"<NEWN", {30, 18, 0x008000}},    {"<NEWA", {30, 18, 0x800080}},
              {"<NEWG", {30, 18, 0x808080}},    {"<MoveUp", {12, 12, 0x0000FF}},
              {"<MoveUpP", {12, 12, 0xFF0000}}, {"=sUD", {12, 12, 0x808080}},
              {"<SLIDE", {20, 20, 0x008080}},   {"<PRESENT", {20, 20, 0x804000}},
              {"<TAVRIN", {140, 30, 0x400080}}, {"<MADEWITH", {50, 16, 0x006040}},
              {"<TILE", {6, 6, 0xA00000}},      {"=C", {13, 13, 0x000000}},
              {"=T", {13, 13, 0x00A000}},       {"=L", {13, 13, 0x909090}},
          };
          const auto it = pictures.find(name);
          // Unknown names give nullptr, which draws as a missing picture (see
          // MissingPictureLeavesPanelAndCaption).
          if (it == pictures.end()) return nullptr;
          return MakeTestPicture(it->second.width, it->second.height, it->second.colour);
      }) {}

void ExpectImage(const QImage& actual, const std::string& name) {
    expected_image::Expect(actual, TAVRIN_TEST_DIR, name, QImage::Format_ARGB32);
}
