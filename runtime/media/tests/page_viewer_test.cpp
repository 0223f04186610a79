// The page viewer: its place and the picture's offset, panning inside the limits, and closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "media_fixture.h"
#include "runtime/media/page_geometry.h"
#include "runtime/media/page_viewer.h"

namespace {

// Each row is one picture size on the 1024 × 768 screen: the window the viewer takes, whether the
// picture pans, and the picture's offset inside that window.
struct PlaceCase {
    int pictureWidth, pictureHeight;
    gdi::RECT window;
    bool pans;
    gdi::POINT offset;
};

// 1600 × 1200 overflows both ways, so the window is the whole screen, and the offset centres the
// picture at -(1600 - 1024) / 2 = -288 and -(1200 - 768) / 2 = -216. 640 × 480 fits and is centred
// at (1024 - 640) / 2 = 192 and 144.
TEST(PageGeometryTest, WindowAndOffsetOnA1024By768Screen) {
    const PlaceCase cases[] = {
        {1600, 1200, {0, 0, 1024, 768}, true, {-288, -216}},
        {640, 480, {192, 144, 832, 624}, false, {0, 0}},
        {1600, 400, {0, 184, 1024, 584}, true, {-288, 0}},  // too wide only: pans across
        {0, 0, {512, 384, 512, 384}, false, {0, 0}},        // no picture
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight));
        const PageGeometry geometry(1024, 768, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(geometry.Window(), c.window);
        EXPECT_EQ(geometry.Pans(), c.pans);
        EXPECT_EQ(geometry.Offset().x, c.offset.x);
        EXPECT_EQ(geometry.Offset().y, c.offset.y);
    }
}

// From -288, -216, a pan of 100, -50 gives -188, -266. Larger pans stop at 0 and at -576, -432
// (screen minus picture). Pan answers false when the offset did not change.
TEST(PageGeometryTest, PanningStopsAtThePictureEdges) {
    PageGeometry geometry(1024, 768, 1600, 1200);
    EXPECT_TRUE(geometry.Pan(100, -50));
    EXPECT_EQ(geometry.Offset().x, -188);
    EXPECT_EQ(geometry.Offset().y, -266);
    EXPECT_TRUE(geometry.Pan(1000, 1000));
    EXPECT_EQ(geometry.Offset().x, 0);
    EXPECT_EQ(geometry.Offset().y, 0);
    EXPECT_FALSE(geometry.Pan(5, 5));
    EXPECT_TRUE(geometry.Pan(-5000, -5000));
    EXPECT_EQ(geometry.Offset().x, -576);
    EXPECT_EQ(geometry.Offset().y, -432);

    PageGeometry still(1024, 768, 640, 480);
    EXPECT_FALSE(still.Pan(10, 10));
    EXPECT_EQ(still.Offset().x, 0);
}

// These cases put the edge band between 4 and 5 pixels: a point 4 pixels from the left or bottom
// edge counts, and one 5 or 6 pixels away does not.
TEST(PageGeometryTest, ThePointerGoesBackToTheCentreNearAScreenEdge) {
    const PageGeometry geometry(1024, 768, 1600, 1200);
    EXPECT_TRUE(geometry.NearScreenEdge({4, 300}));
    EXPECT_TRUE(geometry.NearScreenEdge({500, 764}));
    EXPECT_FALSE(geometry.NearScreenEdge({5, 5}));
    EXPECT_FALSE(geometry.NearScreenEdge({1018, 762}));
    EXPECT_EQ(geometry.WindowCentre().x, 512);
    EXPECT_EQ(geometry.WindowCentre().y, 384);
}

TEST(PageViewerTest, ShowsThePictureAtItsOffsetAndClosesOnEnterEscapeOrClick) {
    MediaApplication();
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(288, 216, qRgb(255, 0, 0));  // lands on the window's top-left corner
    for (int way = 0; way < 3; ++way) {
        PageViewer viewer(picture, QSize(1024, 768), nullptr);
        EXPECT_EQ(viewer.geometry(), QRect(0, 0, 1024, 768));
        EXPECT_TRUE(viewer.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(viewer.cursor().shape(), Qt::BlankCursor);
        const QImage shown = viewer.grab().toImage();
        // The mask drops the alpha byte. Red at the corner with blue beside it shows the offset is
        // exactly -288, -216.
        EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(shown.pixel(1, 0) & 0xFFFFFF, 0x0000FFu);
        // The viewer is shown first, so the isVisible check proves that the key or click closed
        // it. Way 0 sends Return, way 1 Escape, and way 2 a left click.
        viewer.show();
        if (way < 2) {
            QKeyEvent key(QEvent::KeyPress, way == 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&viewer, &key);
        } else {
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&viewer, &click);
        }
        EXPECT_FALSE(viewer.isVisible()) << way;
    }
}

}  // namespace
