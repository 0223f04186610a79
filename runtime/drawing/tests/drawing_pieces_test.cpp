/*
 * Table-driven checks of the drawing helpers: where an object shows inside its frame, the colour
 * tints, the standard shape resource names, the choice of button picture by state, and the glide
 * path. Each row carries a label or streams its inputs, so a failing row can be found.
 */
#include <gtest/gtest.h>

#include <climits>

#include "runtime/drawing/button_picture.h"
#include "runtime/drawing/button_state.h"
#include "runtime/drawing/coloured_box.h"
#include "runtime/drawing/displayed_rect.h"
#include "runtime/drawing/glide_path.h"
#include "runtime/drawing/standard_shapes.h"
#include "script/token_kind.h"

namespace {

TEST(DisplayedArea, MovesIntoTheFrameAndCutsAtItsEdges) {
    struct Case {
        const char* what;
        gdi::RECT object;
        bool inFrame;
        gdi::RECT expected;
        int clipX, clipY;
    };
    // Frame rectangles are shifted by this corner (50, 40) and cut at 250 and 190; {10, 20, 60,
    // 70} becomes {60, 60, 110, 110}.
    const gdi::RECT frame{50, 40, 250, 190};
    // As with the left cut, the row above the frame loses twice its clipY: a height of 40 becomes
    // 26 after a cut of 7.
    const Case cases[] = {
        {"first frame keeps the rectangle", {-5, 3, 20, 30}, false, {-5, 3, 20, 30}, 0, 0},
        {"moved by the frame's corner", {10, 20, 60, 70}, true, {60, 60, 110, 110}, 0, 0},
        {"cut at the right and bottom", {150, 100, 260, 200}, true, {200, 140, 250, 190}, 0, 0},
        // Ten pixels left of the frame: from its left edge, twenty pixels narrower.
        {"left of the frame", {-10, 5, 90, 25}, true, {50, 45, 130, 65}, 10, 0},
        {"above the frame", {5, -7, 25, 33}, true, {55, 40, 75, 66}, 0, 7},
    };
    for (const Case& c : cases) {
        const DisplayedArea area = ComputeDisplayedArea(c.object, c.inFrame ? &frame : nullptr);
        EXPECT_EQ(area.rect, c.expected) << c.what;
        EXPECT_EQ(area.clipX, c.clipX) << c.what;
        EXPECT_EQ(area.clipY, c.clipY) << c.what;
    }
}

// Only bounds are asserted here: each width and clip stays within half the int range, so doubling
// them cannot overflow. The glide target of the widest rectangle is (-1, -1).
TEST(DisplayedArea, ExtremeScriptNumbersGiveWidthsThatDoNotOverflow) {
    const gdi::RECT frame{INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 10};
    const DisplayedArea area = ComputeDisplayedArea({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, &frame);
    EXPECT_GE(static_cast<long long>(area.rect.right) - area.rect.left, INT_MIN / 2);
    EXPECT_LE(static_cast<long long>(area.rect.right) - area.rect.left, INT_MAX / 2);
    EXPECT_LE(2LL * area.clipX, INT_MAX);
    EXPECT_EQ(GlideTarget({INT_MIN, INT_MIN, INT_MAX, INT_MAX}), (gdi::POINT{-1, -1}));
}

TEST(ColouredBox, TintsHighlightsAndShadowsCapEachComponent) {
    // RGB 200, 100, 50 rolled over: 220, 120, 70, highlight 255, 183, 133, shadow 157, 57, 7.
    const gdi::COLORREF rolled = TintForState(gdi::RGB(200, 100, 50), kStateRolledOver);
    EXPECT_EQ(rolled, gdi::RGB(220, 120, 70));
    EXPECT_EQ(HighlightOf(rolled), gdi::RGB(255, 183, 133));
    EXPECT_EQ(ShadowOf(rolled), gdi::RGB(157, 57, 7));

    // Active adds 40 to each component and rolled over adds 20, each capped at 255, so 216 + 40
    // gives 255.
    EXPECT_EQ(TintForState(gdi::RGB(215, 216, 0), kStateActive), gdi::RGB(255, 255, 40));
    EXPECT_EQ(TintForState(gdi::RGB(235, 236, 0), kStateRolledOver), gdi::RGB(255, 255, 20));
    // Normal and inactive leave the colour as it is.
    EXPECT_EQ(TintForState(gdi::RGB(1, 2, 3), kStateNormal), gdi::RGB(1, 2, 3));
    EXPECT_EQ(TintForState(gdi::RGB(1, 2, 3), kStateInactive), gdi::RGB(1, 2, 3));
    // Highlight adds 63 and shadow takes 63 away, capped at 255 and floored at 0: 193 + 63 gives
    // 255 and 62 - 63 gives 0.
    EXPECT_EQ(HighlightOf(gdi::RGB(192, 193, 0)), gdi::RGB(255, 255, 63));
    EXPECT_EQ(ShadowOf(gdi::RGB(62, 63, 255)), gdi::RGB(0, 0, 192));
}

TEST(StandardShapes, CodeAndStateLetterNameTheResource) {
    struct Case {
        int32_t shape, state;
        const char* picture;
        bool keyed;
    };
    // Square shapes are the only table entries that are not keyed.
    const Case cases[] = {
        {Kind::RoundNext, kStateNormal, "RNN.B4", true},
        {Kind::RoundNext, kStateRolledOver, "RNR.B4", true},
        {Kind::RoundNext, kStateActive, "RNA.B4", true},
        {Kind::SquareQuit, kStateNormal, "SXN.B4", false},
        {Kind::OvalExit, kStateInactive, "OXA.B4", true},
        {Kind::SquareBlank, kStateNormal, "SPN.B4", false},
        {Kind::OvalAgain, kStateNormal, "OAN.B4", true},
        {Kind::RoundReturn, kStateNormal, "RRN.B4", true},
        {Kind::OvalBack, kStateRolledOver, "OBR.B4", true},
        {Kind::RoundBullet, kStateNormal, "RTN.B4", true},
        // Anything outside the table is the square bullet; ROUND alone is no shape of the table.
        {Kind::Round, kStateNormal, "STN.B4", false},
        {12345, kStateActive, "STA.B4", false},
        {0, kStateNormal, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandardShapePicture(c.shape, c.state), c.picture) << c.shape << "/" << c.state;
        EXPECT_EQ(IsKeyedShape(c.shape), c.keyed) << c.shape;
    }
}

TEST(ButtonPicture, StatePicksThePictureWithFallbacks) {
    struct Case {
        int32_t state;
        const char *source, *roll, *active;
        int32_t shape;
        const char* expected;
    };
    // Rows that are missing a roll or active picture fall back to the source. Inactive shows
    // nothing. A standard shape fills in only when the file for the state is empty. With no source
    // and no shape, normal gives nothing even though variants exist.
    const Case cases[] = {
        {kStateNormal, "s.bmp", "r.bmp", "a.bmp", 0, "s.bmp"},
        {kStateRolledOver, "s.bmp", "r.bmp", "a.bmp", 0, "r.bmp"},
        {kStateActive, "s.bmp", "r.bmp", "a.bmp", 0, "a.bmp"},
        {kStateInactive, "s.bmp", "r.bmp", "a.bmp", 0, ""},
        {kStateRolledOver, "s.bmp", "", "", 0, "s.bmp"},
        {kStateActive, "", "", "", Kind::OvalNext, "ONA.B4"},
        {kStateRolledOver, "", "r.bmp", "", Kind::OvalNext, "r.bmp"},
        {kStateNormal, "", "r.bmp", "a.bmp", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ButtonPictureName(c.state, c.source, c.roll, c.active, c.shape), c.expected)
            << c.state << " " << c.source;
}

// The expectations fit point i = start + delta * (i + 1) / 100, truncated toward zero. For
// example, 199 * 99 / 100 gives 197, so x is 207.
TEST(GlidePath, NinetyNineHundredthsThenTheCentre) {
    const std::vector<gdi::POINT> path = GlidePath({10, 100}, {209, 50});
    ASSERT_EQ(path.size(), 100u);
    EXPECT_EQ(path[0], (gdi::POINT{11, 100}));  // -50 / 100 truncates to 0
    EXPECT_EQ(path[1], (gdi::POINT{13, 99}));
    EXPECT_EQ(path[98], (gdi::POINT{207, 51}));
    EXPECT_EQ(path[99], (gdi::POINT{209, 50}));
    // The centre uses truncated midpoints: (10 + 31) / 2 = 20 and (20 + 41) / 2 = 30.
    EXPECT_EQ(GlideTarget({10, 20, 31, 41}), (gdi::POINT{20, 30}));
}

}  // namespace
