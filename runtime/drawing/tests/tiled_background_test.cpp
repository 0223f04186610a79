/*
 * Tests TileBackground by tiling pictures whose pixels encode their own coordinates onto a white
 * canvas. Each canvas pixel is then checked against its offset from the area's corner, taken
 * modulo the tile size.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/raster_ops.h"
#include "platform/gdi/shapes.h"
#include "runtime/drawing/tiled_background.h"

namespace {

// A picture whose every pixel differs, so that a misplaced tile shows.
gdi::HBITMAP NumberedPicture(int width, int height) {
    gdi::HBITMAP picture = gdi::CreateBitmap(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture->SetPixel(x, y, gdi::RGB(10 + x, 20 + y, 30));
    return picture;
}

struct Canvas {
    Canvas(int width, int height)
        : dc(gdi::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateBitmap(width, height, 32)) {
        dc->SelectBitmap(bitmap);
        // A white start shows every pixel the tiling did not touch.
        gdi::PatBlt(*dc, 0, 0, width, height, gdi::WHITENESS);
    }
    gdi::DCPtr dc;
    gdi::HBITMAP bitmap;
};

TEST(TileBackground, TilesFromTheCornerAndCutsTheLastColumnAndRow) {
    Canvas canvas(12, 10);
    const gdi::RECT area{1, 2, 9, 9};
    TileBackground(*canvas.dc, NumberedPicture(3, 2), area);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            // Canvas pixel (4, 3) is offset (3, 1) from the corner, which is tile pixel (0, 1),
            // giving RGB(10, 21, 30).
            const gdi::COLORREF expected =
                inside ? gdi::RGB(10 + (x - area.left) % 3, 20 + (y - area.top) % 2, 30)
                       : gdi::RGB(255, 255, 255);
            ASSERT_EQ(canvas.bitmap->GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(TileBackground, AFrameStartingFarOutsideKeepsItsTileGrid) {
    Canvas canvas(8, 8);
    // The grid runs from the frame's corner, 1001 pixels left and 1000 above the picture.
    TileBackground(*canvas.dc, NumberedPicture(4, 5), {-1001, -1000, 7, 6});
    // Canvas (0, 0) lies 1001 and 1000 from the frame corner, which is tile pixel (1, 0). Canvas
    // (6, 5) lies 1007 and 1005 away, which is (3, 0). Canvas (7, 6) is past the right and bottom
    // edges.
    EXPECT_EQ(canvas.bitmap->GetPixel(0, 0), gdi::RGB(10 + 1001 % 4, 20 + 1000 % 5, 30));
    EXPECT_EQ(canvas.bitmap->GetPixel(6, 5), gdi::RGB(10 + 1007 % 4, 20 + 1005 % 5, 30));
    EXPECT_EQ(canvas.bitmap->GetPixel(7, 6), gdi::RGB(255, 255, 255));
    // A one-pixel picture over the largest frame a script can write covers only what shows.
    TileBackground(*canvas.dc, NumberedPicture(1, 1), {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(canvas.bitmap->GetPixel(7, 7), gdi::RGB(10, 20, 30));
    TileBackground(*canvas.dc, NumberedPicture(3, 3), {-2, -1, INT_MAX, INT_MAX});
    // Pixel (7, 7) is 9 and 8 from the corner (-2, -1), which is tile pixel (0, 2).
    EXPECT_EQ(canvas.bitmap->GetPixel(7, 7), gdi::RGB(10 + 9 % 3, 20 + 8 % 3, 30));
}

}  // namespace
