/*
 * Checks the panel drawing routines by drawing into a small 32-bit bitmap that starts blue and
 * comparing a character picture of it with an expected picture. Each pixel maps to one character
 * through kLegend. Canvas owns the memory DC and the bitmap. Panel builds the shared panel
 * description, and each style case changes only its style and outline. The shadow-text test
 * instead counts pixels of the text and shadow colours, so it does not depend on exact glyph
 * shapes.
 */
#include "medialib/images/panel.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/tests/picture.h"
#include "platform/testing/test_application.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace gdi;

namespace {

const COLORREF kFill = RGB(192, 192, 192), kLight = RGB(255, 255, 255), kDark = RGB(128, 128, 128),
               kBack = RGB(0, 0, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);
// Maps each drawing colour to its character in the expected pictures; the blue background shows as
// a space, so untouched pixels read as blanks.
const std::map<COLORREF, char> kLegend{{kFill, '-'}, {kLight, 'o'}, {kDark, 'x'},
                                       {kBack, ' '}, {kBlack, '#'}, {kRed, 'r'}};

struct Canvas {
    // The bitmap is selected into the DC before the fill, so the kBack fill and every later
    // drawing call on dc land in this bitmap.
    Canvas(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(w, h, 32)) {
        dc->SelectBitmap(bitmap);
        FillRect(*dc, RECT{0, 0, w, h}, CreateSolidBrush(kBack));
    }
    std::string Text() const { return Picture(bitmap, kLegend); }
    DCPtr dc;
    HBITMAP bitmap;
};

// The rectangle 1,1 to 14,10 on a 16 × 12 canvas leaves a one-pixel blue margin, and the inner
// light and dark colours are the outer ones swapped.
PanelDescription Panel(int style) {
    PanelDescription p;
    p.left = 1;
    p.top = 1;
    p.right = 14;
    p.bottom = 10;
    p.style = style;
    p.fill = kFill;
    p.outerLight = kLight;
    p.outerDark = kDark;
    p.innerLight = kDark;
    p.innerDark = kLight;
    p.outerWidth = 2;
    p.gap = 1;
    p.innerWidth = 1;
    return p;
}

// Returns the shared test application; Qt font handling needs a QGuiApplication, so the
// shadow-text test calls this before selecting a font.
QGuiApplication& App() { return test_application::Get<QGuiApplication>("medialib_tests"); }

}  // namespace

TEST(Panel, BevelDrawsLightTopLeftAndDarkBottomRightSteps) {
    Canvas c(8, 7);
    // Width 2 gives two light rows along the top and two light columns on the left, with dark on
    // the bottom and right; dark takes the pixels where the bands meet, giving the stepped corners
    // at top-right and bottom-left.
    DrawBevel(*c.dc, 0, 0, 7, 6, kLight, kDark, 2);
    EXPECT_EQ(c.Text(),
              "        \n"
              " ooooox \n"
              " ooooxx \n"
              " oo  xx \n"
              " oxxxxx \n"
              " xxxxxx \n"
              "        \n");
}

struct StyleCase {
    int style;
    bool outline;
    const char* picture;
};

TEST(Panel, EachStyleGivesItsPicture) {
    const StyleCase cases[] = {
        {0, false,
         "                \n"
         " ############## \n"
         " #ooooooooooo## \n"
         " #o############ \n"
         " #o#--------o## \n"
         " #o#--------o## \n"
         " #o#--------o## \n"
         " #o#--------o## \n"
         " #o#ooooooooo## \n"
         " ############## \n"
         " ############## \n"
         "                \n"},
        {1, false,
         "                \n"
         " xxxxxxxxxxxxx- \n"
         " xoooooooooooxo \n"
         " xo----------xo \n"
         " xo----------xo \n"
         " xo----------xo \n"
         " xo----------xo \n"
         " xo----------xo \n"
         " xo----------xo \n"
         " xxxxxxxxxxxxxo \n"
         " -ooooooooooooo \n"
         "                \n"},
        {2, true,
         "                \n"
         " ############## \n"
         " #ooooooooooox# \n"
         " #ooooooooooxx# \n"
         " #oo--------xx# \n"
         " #oo-xxxxxo-xx# \n"
         " #oo-oooooo-xx# \n"
         " #oo--------xx# \n"
         " #oxxxxxxxxxxx# \n"
         " #xxxxxxxxxxxx# \n"
         " ############## \n"
         "                \n"},
        {3, true,
         "                \n"
         " ############## \n"
         " #ooooooooooox# \n"
         " #ooooooooooxx# \n"
         " #oo--------xx# \n"
         " #oo--------xx# \n"
         " #oo--------xx# \n"
         " #oo--------xx# \n"
         " #oxxxxxxxxxxx# \n"
         " #xxxxxxxxxxxx# \n"
         " ############## \n"
         "                \n"},
    };
    // A fresh canvas for each case keeps pixels from an earlier style out of the next picture.
    for (const StyleCase& c : cases) {
        Canvas canvas(16, 12);
        PanelDescription p = Panel(c.style);
        p.outline = c.outline;
        DrawPanel(*canvas.dc, p);
        // Streaming the style number names the failing case, since all four cases run in one test.
        EXPECT_EQ(canvas.Text(), c.picture) << "style " << c.style;
    }
}

TEST(Panel, ShadowTextDrawsTheShadowFirstAndRestoresTheDc) {
    App();
    Canvas plain(60, 30), shadowed(60, 30);
    LOGFONT font;
    font.lfHeight = -14;
    font.lfFaceName = "Arial";
    for (Canvas* c : {&plain, &shadowed}) c->dc->SelectFont(font);
    const RECT rect{0, 0, 60, 30};
    // The plain drawing is the baseline and differs from the shadowed one only in its last two
    // arguments, 0 and 0 instead of 1 and 1.
    DrawShadowText(*plain.dc, "Ok", kRed, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, 0, kLight, 0, 0);
    DrawShadowText(*shadowed.dc, "Ok", kRed, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, 0, kLight, 1,
                   1);
    // After the call the DC is expected to be back at an opaque background and black text, so
    // settings used for the shadow do not reach later drawing on the same DC.
    EXPECT_EQ(shadowed.dc->GetBkMode(), OPAQUE);
    EXPECT_EQ(shadowed.dc->GetTextColor(), kBlack);
    int red = 0, shadow = 0, plainRed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            red += shadowed.bitmap->GetPixel(x, y) == kRed;
            shadow += shadowed.bitmap->GetPixel(x, y) == kLight;
            plainRed += plain.bitmap->GetPixel(x, y) == kRed;
            // Every text pixel of the plain drawing is text in the shadowed one too.
            if (plain.bitmap->GetPixel(x, y) == kRed) {
                EXPECT_EQ(shadowed.bitmap->GetPixel(x, y), kRed);
            }
        }
    // Equal red counts plus the per-pixel check mean the shadow covered no text pixel, which holds
    // when the shadow is drawn before the text; a nonzero light count shows the shadow was drawn
    // at all.
    EXPECT_GT(red, 10);
    EXPECT_EQ(red, plainRed);
    EXPECT_GT(shadow, 0);
}
