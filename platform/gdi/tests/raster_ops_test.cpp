/*
 * Tests the block transfers: bitwise raster results, colour and monochrome conversion, clipping,
 * overlapping copies, missing sources, nearest-neighbour stretching, brush patterns and scaled
 * image drawing. Most tests build memory DCs with MemoryBitmap, transfer between them, and read
 * pixels back directly or as text rows from Row.
 */
#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gdi;

namespace {

// Keeps the DC together with the bitmap selected in it, so a test can read and write the pixels
// directly while the DC draws into them.
struct Pair {
    DCPtr dc;
    HBITMAP bitmap;
};

// Pixels are set one by one before the bitmap is selected. bits = 1 gives a monochrome bitmap.
Pair MemoryBitmap(int w, int h, COLORREF fill, int bits = 32) {
    Pair p{CreateCompatibleDC(nullptr), CreateBitmap(w, h, bits)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.bitmap->SetPixel(x, y, fill);
    p.dc->SelectBitmap(p.bitmap);
    return p;
}

// Each pixel becomes '.' for black, 'W' for white and '#' for any other colour, so a row reads
// like ".W.W".
std::string Row(const HBITMAP& b, int y) {
    std::string s;
    for (int x = 0; x < b->Width(); ++x)
        s += b->GetPixel(x, y) == RGB(0, 0, 0) ? '.' : (b->GetPixel(x, y) == RGB(255, 255, 255) ? 'W' : '#');
    return s;
}

}  // namespace

// One operation, with the colour it should leave in every destination pixel.
struct RopCase {
    const char* name;
    std::uint32_t rop;
    COLORREF expected;
};

TEST(RasterOps, EveryOperationCombinesSourcePatternAndDestinationBitwise) {
    // The three values have distinct bits, so each combination is visible: SRCAND gives 0x00302000
    // and SRCINVERT 0x00CCC6FA.
    const COLORREF s = 0x00F0A050, d = 0x003C66AA, p = 0x00123456;
    // Inverting results are masked to 24 bits, because ~ also sets the top byte of a COLORREF.
    const RopCase cases[] = {
        {"SRCCOPY", SRCCOPY, s},
        {"SRCAND", SRCAND, s & d},
        {"SRCINVERT", SRCINVERT, s ^ d},
        {"SRCPAINT", SRCPAINT, s | d},
        {"PATCOPY", PATCOPY, p},
        {"PATINVERT", PATINVERT, p ^ d},
        {"DSTINVERT", DSTINVERT, ~d & 0xFFFFFF},
        {"NOTSRCCOPY", NOTSRCCOPY, ~s & 0xFFFFFF},
        {"MERGECOPY", MERGECOPY, s & p},
        {"SRCERASE", SRCERASE, s & ~d & 0xFFFFFF},
        {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, 0xFFFFFF},
    };
    // Fresh bitmaps are made for each case, since every transfer overwrites the destination.
    for (const RopCase& c : cases) {
        Pair src = MemoryBitmap(3, 2, s);
        Pair dst = MemoryBitmap(3, 2, d);
        dst.dc->SelectBrush(CreateSolidBrush(p));
        ASSERT_TRUE(BitBlt(*dst.dc, 0, 0, 3, 2, src.dc.get(), 0, 0, c.rop)) << c.name;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.bitmap->GetPixel(x, y), c.expected) << c.name;
        // The top byte of the stored pixel is alpha, and the operations must leave it at 0xFF.
        EXPECT_EQ(dst.bitmap->Image().pixel(0, 0) >> 24, 0xFFu) << c.name << " keeps pixels opaque";
    }
}

TEST(RasterOps, ColourToMonochromeMarksTheSourceBackgroundColourAsWhite) {
    // Columns 1 and 3 hold the source DC's background colour and must become white; the others
    // must become black.
    Pair src = MemoryBitmap(4, 1, RGB(1, 2, 3));
    src.bitmap->SetPixel(1, 0, RGB(255, 0, 255));
    src.bitmap->SetPixel(3, 0, RGB(255, 0, 255));
    src.dc->SetBkColor(RGB(255, 0, 255));
    auto maskDc = CreateCompatibleDC(nullptr);
    // A fresh memory DC makes monochrome compatible bitmaps, which gives the mask.
    HBITMAP mask = CreateCompatibleBitmap(*maskDc, 4, 1);
    ASSERT_TRUE(mask->IsMonochrome());
    maskDc->SelectBitmap(mask);
    ASSERT_TRUE(BitBlt(*maskDc, 0, 0, 4, 1, src.dc.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(Row(mask, 0), ".W.W");
}

TEST(RasterOps, MonochromeToColourTakesTextColourForZeroAndBackgroundForOne) {
    // The monochrome source reads 0, 1, 0, so columns 0 and 2 take the text colour and column 1
    // the background colour.
    Pair mono = MemoryBitmap(3, 1, RGB(0, 0, 0), 1);
    mono.bitmap->SetPixel(1, 0, RGB(255, 255, 255));
    Pair dst = MemoryBitmap(3, 1, RGB(9, 9, 9));
    dst.dc->SetTextColor(RGB(10, 20, 30));
    dst.dc->SetBkColor(RGB(40, 50, 60));
    ASSERT_TRUE(BitBlt(*dst.dc, 0, 0, 3, 1, mono.dc.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(dst.bitmap->GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(dst.bitmap->GetPixel(1, 0), RGB(40, 50, 60));
    EXPECT_EQ(dst.bitmap->GetPixel(2, 0), RGB(10, 20, 30));
}

TEST(RasterOps, TransfersAreClippedToBothBitmaps) {
    Pair src = MemoryBitmap(2, 2, RGB(255, 255, 255));
    Pair dst = MemoryBitmap(4, 4, RGB(0, 0, 0));
    // Source origin at -1: only the column that exists is copied, one to the right.
    ASSERT_TRUE(BitBlt(*dst.dc, 0, 0, 4, 4, src.dc.get(), -1, 0, SRCCOPY));
    // Destination column 0 maps to source −1 and column 3 to source 2. Both are outside the
    // 2-pixel source, so they stay black, and rows 2–3 lie below the source.
    EXPECT_EQ(Row(dst.bitmap, 0), ".WW.");
    EXPECT_EQ(Row(dst.bitmap, 2), "....");
    // At (3, 3), only one pixel of the 5 × 5 transfer lands on the bitmap.
    ASSERT_TRUE(BitBlt(*dst.dc, 3, 3, 5, 5, src.dc.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(Row(dst.bitmap, 3), "...W");
    // A transfer wholly outside still succeeds, and so does one with a negative width.
    EXPECT_TRUE(BitBlt(*dst.dc, 100, 100, 5, 5, src.dc.get(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(*dst.dc, 0, 0, -5, 5, src.dc.get(), 0, 0, SRCCOPY));
}

TEST(RasterOps, OverlappingCopyWithinOneBitmapReadsTheOriginalPixels) {
    Pair p = MemoryBitmap(5, 1, RGB(0, 0, 0));
    p.bitmap->SetPixel(0, 0, RGB(255, 255, 255));
    p.bitmap->SetPixel(1, 0, RGB(7, 7, 7));
    // The row starts as W, #, ., ., . and copying four pixels one to the right gives W W # . .
    // whereas a copy reading pixels it had just written would spread W along the whole row.
    ASSERT_TRUE(BitBlt(*p.dc, 1, 0, 4, 1, p.dc.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(Row(p.bitmap, 0), "WW#..");
}

TEST(RasterOps, MissingSourceOrTargetFails) {
    Pair dst = MemoryBitmap(2, 2, RGB(0, 0, 0));
    // SRCCOPY needs a source and fails without one; PATCOPY does not need one.
    EXPECT_FALSE(BitBlt(*dst.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(*dst.dc, 0, 0, 2, 2, nullptr, 0, 0, PATCOPY));
    // PatBlt refuses an operation that reads the source.
    EXPECT_FALSE(PatBlt(*dst.dc, 0, 0, 2, 2, SRCCOPY));
}

TEST(RasterOps, StretchSamplesTheNearestSourcePixel) {
    Pair src = MemoryBitmap(2, 1, RGB(0, 0, 0));
    src.bitmap->SetPixel(1, 0, RGB(255, 255, 255));
    Pair dst = MemoryBitmap(6, 2, RGB(9, 9, 9));
    // For destination i of 6, source x = ((2i + 1) × 2) / 12, so i = 0–2 give 0 and i = 3–5 give
    // 1. Going from height 1 to 2 repeats the row.
    ASSERT_TRUE(StretchBlt(*dst.dc, 0, 0, 6, 2, src.dc.get(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(Row(dst.bitmap, 0), "...WWW");
    EXPECT_EQ(Row(dst.bitmap, 1), "...WWW");

    Pair wide = MemoryBitmap(6, 1, RGB(0, 0, 0));
    for (int x = 3; x < 6; ++x) wide.bitmap->SetPixel(x, 0, RGB(255, 255, 255));
    Pair narrow = MemoryBitmap(2, 1, RGB(9, 9, 9));
    // Shrinking 6 to 2: i = 0 gives 6 / 4 = 1, which is black, and i = 1 gives 18 / 4 = 4, which
    // is white.
    ASSERT_TRUE(StretchBlt(*narrow.dc, 0, 0, 2, 1, wide.dc.get(), 0, 0, 6, 1, SRCCOPY));
    EXPECT_EQ(Row(narrow.bitmap, 0), ".W");

    // A negative destination width mirrors: the row runs leftwards from x = 5.
    Pair mirrored = MemoryBitmap(6, 1, RGB(9, 9, 9));
    ASSERT_TRUE(StretchBlt(*mirrored.dc, 5, 0, -6, 1, src.dc.get(), 0, 0, 2, 1, SRCCOPY));
    // Source pixel 0 (black) lands at the right end, so the white half comes first.
    EXPECT_EQ(Row(mirrored.bitmap, 0), "WWW...");
}

// Destination i = 2k and 2k + 1 give (4k + 1) / 4 and (4k + 3) / 4, which are both k. Each source
// column and row therefore appears twice, and source row 7 becomes rows 14 and 15.
TEST(RasterOps, StretchOfA320PictureTo640DoublesEveryPixel) {
    Pair src = MemoryBitmap(320, 240, RGB(0, 0, 0));
    // The red value is taken modulo 256 to fit in one byte.
    for (int x = 0; x < 320; ++x) src.bitmap->SetPixel(x, 7, RGB(x % 256, 0, 0));
    Pair dst = MemoryBitmap(640, 480, RGB(0, 0, 0));
    ASSERT_TRUE(StretchBlt(*dst.dc, 0, 0, 640, 480, src.dc.get(), 0, 0, 320, 240, SRCCOPY));
    for (int x = 0; x < 640; ++x) {
        EXPECT_EQ(dst.bitmap->GetPixel(x, 14), RGB((x / 2) % 256, 0, 0));
        EXPECT_EQ(dst.bitmap->GetPixel(x, 15), RGB((x / 2) % 256, 0, 0));
    }
}

TEST(RasterOps, BrushesPaintSolidPatternAndHatch) {
    Pair dst = MemoryBitmap(8, 2, RGB(0, 0, 255));
    // The 2 × 1 monochrome pattern reads 0, 1. Zeros take the DC's text colour (red) and ones its
    // background colour (green).
    Pair pattern = MemoryBitmap(2, 1, RGB(0, 0, 0), 1);
    pattern.bitmap->SetPixel(1, 0, RGB(255, 255, 255));
    dst.dc->SetTextColor(RGB(255, 0, 0));
    dst.dc->SetBkColor(RGB(0, 255, 0));
    // The rectangle covers x 1–4, so x 0 and x 5 keep their blue.
    ASSERT_TRUE(FillRect(*dst.dc, RECT{1, 0, 5, 1}, CreatePatternBrush(pattern.bitmap)));
    EXPECT_EQ(dst.bitmap->GetPixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(dst.bitmap->GetPixel(1, 0), RGB(0, 255, 0));  // pattern aligned to the origin
    EXPECT_EQ(dst.bitmap->GetPixel(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(dst.bitmap->GetPixel(5, 0), RGB(0, 0, 255));

    dst.dc->SetBkMode(TRANSPARENT);
    // In TRANSPARENT mode the hatch lines are painted and the gaps keep the destination.
    ASSERT_TRUE(FillRect(*dst.dc, RECT{0, 1, 8, 2}, CreateHatchBrush(HS_VERTICAL, RGB(255, 255, 255))));
    EXPECT_EQ(dst.bitmap->GetPixel(0, 1), RGB(255, 255, 255));
    EXPECT_EQ(dst.bitmap->GetPixel(1, 1), RGB(0, 0, 255));  // the gap keeps the destination
}

TEST(RasterOps, ColourBrushOnAMonochromeBitmapBecomesTheNearerOfBlackAndWhite) {
    Pair mono = MemoryBitmap(2, 1, RGB(0, 0, 0), 1);
    // The light grey must become white and the dark, mostly blue colour black.
    ASSERT_TRUE(FillRect(*mono.dc, RECT{0, 0, 1, 1}, CreateSolidBrush(RGB(200, 200, 200))));
    ASSERT_TRUE(FillRect(*mono.dc, RECT{1, 0, 2, 1}, CreateSolidBrush(RGB(90, 20, 200))));
    EXPECT_EQ(Row(mono.bitmap, 0), "W.");
}

TEST(RasterOps, ImagesDrawScaledWithoutBecomingBitmapsFirst) {
    // The image is Format_ARGB32, not Format_RGB32, so it is not read in place.
    QImage frame(2, 1, QImage::Format_ARGB32);
    frame.setPixel(0, 0, 0xFFFF0000u);
    frame.setPixel(1, 0, 0xFF0000FFu);
    Pair dst = MemoryBitmap(4, 2, RGB(0, 0, 0));
    // Each source pixel covers 2 × 2 destination pixels, so (1, 1) is red and (2, 0) is blue.
    ASSERT_TRUE(DrawImageScaled(*dst.dc, RECT{0, 0, 4, 2}, frame, RECT{0, 0, 2, 1}));
    EXPECT_EQ(dst.bitmap->GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dst.bitmap->GetPixel(2, 0), RGB(0, 0, 255));
    // A null image fails.
    EXPECT_FALSE(DrawImageScaled(*dst.dc, RECT{0, 0, 4, 2}, QImage(), RECT{0, 0, 2, 1}));
}
