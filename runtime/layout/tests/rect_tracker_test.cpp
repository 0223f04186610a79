/*
 * Tests RectTracker's hit codes, its cursor for each code and its dragging, on the rectangle
 * 100,100 to 200,160. The handles lie just outside the rectangle: 94 counts as the left handle and
 * 93 as nothing. Points inside hit the middle, and border points between handles hit nothing.
 * Begin starts a drag only on a handle or the inside. Move reshapes the rectangle, and Cancel puts
 * back the rectangle the drag began with.
 */
#include <gtest/gtest.h>

#include "runtime/layout/rect_tracker.h"

namespace {

using namespace layout;

TEST(RectTracker, HitCodesOfHandlesOutsideTheRectangle) {
    const RectTracker tracker({100, 100, 200, 160}, 6, true);
    struct Case {
        gdi::POINT point;
        int hit;
    };
    for (const Case& c : {
             Case{{95, 95}, kHitTopLeft},
             Case{{200, 94}, kHitTopRight},
             Case{{205, 165}, kHitBottomRight},
             Case{{94, 160}, kHitBottomLeft},
             Case{{148, 96}, kHitTop},
             Case{{202, 128}, kHitRight},
             Case{{150, 163}, kHitBottom},
             Case{{97, 130}, kHitLeft},
             Case{{100, 100}, kHitMiddle},
             Case{{199, 159}, kHitMiddle},
             Case{{93, 100}, kHitNothing},
             Case{{120, 97}, kHitNothing},  // on the border, between handles
             Case{{206, 166}, kHitNothing},
         }) {
        // The point is printed so that a failure names its case.
        EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(CursorForHit(kHitTopLeft), TrackerCursor::SizeNwSe);
    EXPECT_EQ(CursorForHit(kHitBottomLeft), TrackerCursor::SizeNeSw);
    EXPECT_EQ(CursorForHit(kHitBottom), TrackerCursor::SizeNs);
    EXPECT_EQ(CursorForHit(kHitLeft), TrackerCursor::SizeWe);
    EXPECT_EQ(CursorForHit(kHitMiddle), TrackerCursor::SizeAll);
    EXPECT_EQ(CursorForHit(kHitNothing), TrackerCursor::Arrow);
}

TEST(RectTracker, TrackingResizesMovesAndKeepsTheMinimumSize) {
    RectTracker tracker({100, 100, 200, 160}, 6, true);
    // (10,10) is far from every handle and from the inside, so no drag starts.
    EXPECT_FALSE(tracker.Begin({10, 10}));
    EXPECT_FALSE(tracker.Tracking());

    // The bottom-right handle, pulled out and then back past the left edge.
    ASSERT_TRUE(tracker.Begin({203, 163}));
    tracker.Move({223, 173});
    // From (203,163) to (223,173) the bottom-right corner moves by 20 and 10, giving right 220 and
    // bottom 170.
    EXPECT_EQ(tracker.Rect(), (gdi::RECT{100, 100, 220, 170}));
    tracker.Move({50, 50});
    // Pulled past the top-left corner, the rectangle stops at 10x10 rather than turning inside
    // out.
    EXPECT_EQ(tracker.Rect(), (gdi::RECT{100, 100, 110, 110}));
    // For a drag that changed the rectangle, End hands back the rectangle the drag began with; the
    // tracker keeps 100,100 to 110,110, as the next drag shows.
    EXPECT_EQ(tracker.End(), (gdi::RECT{100, 100, 200, 160}));
    EXPECT_FALSE(tracker.Tracking());

    // The left handle stops 10 pixels before the right edge.
    ASSERT_TRUE(tracker.Begin({97, 102}));
    tracker.Move({300, 102});
    // The left edge may go no further than right minus 10, which is 100, its current place, so
    // nothing changes.
    EXPECT_EQ(tracker.Rect(), (gdi::RECT{100, 100, 110, 110}));
    EXPECT_EQ(tracker.End(), std::nullopt);  // no change

    // The inside moves the rectangle; Cancel puts it back.
    ASSERT_TRUE(tracker.Begin({105, 105}));
    tracker.Move({115, 95});
    // Dragging from (105,105) to (115,95) shifts the whole rectangle by +10 and -10.
    EXPECT_EQ(tracker.Rect(), (gdi::RECT{110, 90, 120, 100}));
    tracker.Cancel();
    // Cancel restores the rectangle that Begin started with.
    EXPECT_EQ(tracker.Rect(), (gdi::RECT{100, 100, 110, 110}));
    EXPECT_EQ(tracker.End(), std::nullopt);
}

}  // namespace
