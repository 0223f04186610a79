/*
 * Tests text drawing and measuring through the gdi layer against real font metrics. Drawing tests
 * render into a Canvas, a white 32-bit bitmap in a memory DC with a 16-pixel character-height
 * font, and then read back the bounding box of the non-white pixels. Measuring tests use
 * DT_CALCRECT, GetTextMetrics and GetTextExtentPoint, so expected values come from the same font
 * metrics rather than from fixed pixel counts.
 */
#include "platform/gdi/gdi.h"
#include "platform/testing/test_application.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace gdi;

namespace {

// Called before any font work, since the gdi text functions fail and draw nothing without a
// QGuiApplication.
QGuiApplication& App() { return test_application::Get<QGuiApplication>("gdi_tests"); }

struct Canvas {
    Canvas(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(w, h, 32)) {
        App();
        dc->SelectBitmap(bitmap);
        // Filling the whole bitmap white first lets Ink treat any other pixel as drawn text.
        FillRect(*dc, RECT{0, 0, w, h}, CreateSolidBrush(RGB(255, 255, 255)));
        // Transparent mode stops DrawText from filling line extents, so only glyph pixels differ
        // from white; the opaque test switches it back.
        dc->SetBkMode(TRANSPARENT);
        LOGFONT font;
        font.lfHeight = -16;
        font.lfFaceName = "Arial";
        dc->SelectFont(font);
    }
    // Bounding box of the non-white pixels.
    RECT Ink() const {
        // Starts inverted, so with no ink right stays -1, which tests read as "nothing drawn";
        // otherwise right and bottom are exclusive.
        RECT r{bitmap->Width(), bitmap->Height(), -1, -1};
        for (int y = 0; y < bitmap->Height(); ++y)
            for (int x = 0; x < bitmap->Width(); ++x)
                if (bitmap->GetPixel(x, y) != RGB(255, 255, 255)) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    DCPtr dc;
    HBITMAP bitmap;
};

}  // namespace

// Checks that both face names resolve to their metric-compatible substitute families, and that
// weight 700 and a non-zero italic byte reach the QFont.
TEST(Text, ScriptFacesResolveToTheirMetricCompatibleFonts) {
    App();
    LOGFONT font;
    font.lfHeight = 20;
    font.lfFaceName = "Times New Roman";
    EXPECT_EQ(QFontInfo(FontFromLogFont(font)).family(), "Liberation Serif");
    font.lfFaceName = "Arial";
    font.lfWeight = 700;
    font.lfItalic = 1;
    const QFont arial = FontFromLogFont(font);
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(arial).bold());
    EXPECT_TRUE(QFontInfo(arial).italic());
}

// A positive height is a cell height, so the font's ascent plus descent must be at most h and at
// most 2 pixels short of it; the negated height becomes the exact pixel size.
TEST(Text, PositiveHeightIsTheCellHeightNegativeTheCharacterHeight) {
    App();
    for (int h : {10, 16, 20, 33}) {
        LOGFONT font;
        font.lfFaceName = "Times New Roman";
        font.lfHeight = h;
        const int cell = QFontMetrics(FontFromLogFont(font)).height();
        EXPECT_LE(cell, h);
        EXPECT_GE(cell, h - 2) << h;
        font.lfHeight = -h;
        EXPECT_EQ(FontFromLogFont(font).pixelSize(), h);
    }
}

TEST(Text, HorizontalAlignmentPlacesTheLineLeftCentredOrRight) {
    int widths[3] = {};
    RECT inks[3];
    const unsigned formats[3] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    for (int i = 0; i < 3; ++i) {
        Canvas c(200, 30);
        RECT r{10, 0, 190, 30};
        EXPECT_GT(DrawText(*c.dc, "Hello", r, formats[i] | DT_SINGLELINE), 0);
        inks[i] = c.Ink();
        RECT measure{10, 0, 190, 30};
        DrawText(*c.dc, "Hello", measure, DT_CALCRECT | DT_SINGLELINE);
        widths[i] = measure.Width();
    }
    // The rectangle runs from 10 to 190, with its centre at 100; a few pixels of slack cover glyph
    // side bearings.
    EXPECT_LT(inks[0].left, 14);
    EXPECT_GT(inks[2].right, 185);
    const int centre = (inks[1].left + inks[1].right) / 2;
    EXPECT_NEAR(centre, 100, 3);
    // Centred text starts (180 - width) / 2 to the left of right-aligned text; a 40-pixel word
    // gives 70.
    EXPECT_NEAR(inks[2].left - inks[1].left, (180 - widths[2]) / 2, 1);
}

TEST(Text, CalcRectMeasuresWithoutDrawingAndWordBreakWrapsAtTheWidth) {
    Canvas c(300, 200);
    RECT one{5, 7, 300, 200};
    const int h = DrawText(*c.dc, "Hello world", one, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(c.Ink().right, -1) << "nothing drawn";
    EXPECT_EQ(one.left, 5);
    EXPECT_EQ(one.top, 7);
    EXPECT_EQ(one.bottom - one.top, h);
    const int lineHeight = h;

    // Five pixels narrower than the single line, so the two words cannot share a line and word
    // breaking must give exactly two lines.
    RECT wrapped{0, 0, one.Width() - 5, 200};
    EXPECT_EQ(DrawText(*c.dc, "Hello world", wrapped, DT_CALCRECT | DT_WORDBREAK), 2 * lineHeight);
    EXPECT_LT(wrapped.Width(), one.Width());

    RECT lines{0, 0, 300, 200};
    // CR LF counts as one break, while a lone CR and a lone LF each break, so this text makes four
    // lines.
    EXPECT_EQ(DrawText(*c.dc, "a\r\nb\nc\rd", lines, DT_CALCRECT), 4 * lineHeight);
    RECT single{0, 0, 300, 200};
    EXPECT_EQ(DrawText(*c.dc, "a\r\nb", single, DT_CALCRECT | DT_SINGLELINE), lineHeight);
    RECT empty{3, 4, 300, 200};
    // Empty text returns 0 and collapses the rectangle to its top-left corner.
    EXPECT_EQ(DrawText(*c.dc, "", empty, DT_CALCRECT), 0);
    EXPECT_EQ(empty, (RECT{3, 4, 3, 4}));
}

TEST(Text, TabsExpandToEightAverageCharacterWidths) {
    Canvas c(400, 40);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(*c.dc, tm));
    RECT r{0, 0, 400, 40};
    DrawText(*c.dc, "a\tb", r, DT_CALCRECT | DT_EXPANDTABS);
    SIZE b;
    GetTextExtentPoint(*c.dc, "b", b);
    // "a" is narrower than one tab stop, so the tab reaches the first stop at eight average
    // widths, and then "b" is added.
    EXPECT_EQ(r.Width(), 8 * tm.tmAveCharWidth + b.cx);
}

TEST(Text, VerticalCentringAndBottomApplyToSingleLines) {
    Canvas c(100, 100);
    RECT r{0, 0, 100, 100};
    TEXTMETRIC tm;
    GetTextMetrics(*c.dc, tm);
    // The return is the bottom of the centred line measured from rect.top; an 18-pixel line gives
    // (100 - 18) / 2 + 18 = 59.
    EXPECT_EQ(DrawText(*c.dc, "X", r, DT_SINGLELINE | DT_VCENTER), (100 - tm.tmHeight) / 2 + tm.tmHeight);
    const RECT ink = c.Ink();
    EXPECT_GT(ink.top, 100 / 2 - tm.tmHeight);
    EXPECT_LT(ink.bottom, 100 / 2 + tm.tmHeight);
    Canvas d(100, 100);
    RECT bottom{0, 0, 100, 100};
    EXPECT_EQ(DrawText(*d.dc, "X", bottom, DT_SINGLELINE | DT_BOTTOM), 100);
    EXPECT_GT(d.Ink().top, 100 - tm.tmHeight);
}

TEST(Text, OpaqueModeFillsTheLineAndTextIsClippedToTheRectangle) {
    Canvas c(100, 40);
    c.dc->SetBkMode(OPAQUE);
    c.dc->SetBkColor(RGB(0, 0, 255));
    c.dc->SetTextColor(RGB(255, 0, 0));
    // Twenty pixels wide for eight wide letters: the ink, including the opaque fill, must stop at
    // the edges, and the corner pixel shows the background colour.
    RECT r{10, 5, 30, 40};
    DrawText(*c.dc, "WWWWWWWW", r, DT_LEFT);
    const RECT ink = c.Ink();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 30);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(c.bitmap->GetPixel(10, 5), RGB(0, 0, 255));
}

TEST(Text, AmpersandUnderlinesTheNextCharacterUnlessNoPrefix) {
    Canvas c(200, 40);
    RECT plain{0, 0, 200, 40}, prefixed{0, 0, 200, 40}, doubled{0, 0, 200, 40};
    DrawText(*c.dc, "Save", plain, DT_CALCRECT);
    DrawText(*c.dc, "&Save", prefixed, DT_CALCRECT);
    DrawText(*c.dc, "&Save", doubled, DT_CALCRECT | DT_NOPREFIX);
    // The stripped "&" adds no width; DT_NOPREFIX keeps it as a visible character.
    EXPECT_EQ(plain.Width(), prefixed.Width());
    EXPECT_GT(doubled.Width(), plain.Width());
}

TEST(Text, WrappedLinesAreCentredEachOnItsOwn) {
    Canvas c(120, 80);
    RECT r{0, 0, 120, 80};
    const int height = DrawText(*c.dc, "iiii WWWWWWWW", r, DT_CENTER | DT_WORDBREAK);
    TEXTMETRIC tm;
    GetTextMetrics(*c.dc, tm);
    ASSERT_EQ(height, 2 * tm.tmHeight) << "the two words do not fit on one line of 120 pixels";
    // Each line's ink is centred on x = 60.
    for (int line = 0; line < 2; ++line) {
        // Scans one line's band of tmHeight rows at a time, because one box over both lines would
        // hide per-line centring.
        int left = 120, right = -1;
        for (int y = line * tm.tmHeight; y < (line + 1) * tm.tmHeight; ++y)
            for (int x = 0; x < 120; ++x)
                if (c.bitmap->GetPixel(x, y) != RGB(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        ASSERT_LT(left, right) << "line " << line;
        EXPECT_NEAR((left + right) / 2, 60, 3) << "line " << line;
    }
}

TEST(DecodeTextTest, TextThatIsNotUtf8IsReadAsWindows1252) {
    struct Case {
        const char* bytes;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"caf\xC3\xA9", u"caf\u00E9"},                                      // valid UTF-8 stays UTF-8
        {"caf\xE9", u"caf\u00E9"},                                          // Latin-1 range as it is
        {"\x80 5", u"\u20AC 5"},                                            // euro
        {"\x93quoted\x94 \x96 \x97", u"\u201Cquoted\u201D \u2013 \u2014"},  // curly quotes, dashes
        {"it\x92s\x85", u"it\u2019s\u2026"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // unassigned bytes
    };
    // Valid UTF-8 must decode as UTF-8, and any invalid input falls back to reading each byte on
    // its own.
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), QString::fromUtf16(c.expected)) << c.bytes;
}
