// The drawing rules of objects that show as values: sizes taken from pictures, which pictures are
// asked for, fallbacks, the glide, the effect, hiding and hit tests.

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/objects/random_image.h"
#include "runtime/objects/tests/fake_host.h"
#include "runtime/objects/tests/picture_support.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vframe.h"
#include "script/token_kind.h"

namespace {

// Each test gets a fresh 200×150 host and a white canvas of the same size. SetUp registers
// photo.bmp as a 40×30 PhotoPicture, so the sizes and pixels below can be traced back into that
// picture.
class ObjectDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        host.AddMedia("photo.bmp", PhotoPicture(40, 30));
    }

    // Makes a plain picture object: frame 0, normal state, shape 0 so that no standard shape is
    // asked for, and the given source. The rectangle is left as constructed.
    CVButton& Image(const std::string& source) {
        CVButton& button = host.Add<CVButton>();
        button.frameIndex_ = 0;
        button.state_ = kStateNormal;
        button.shape_ = 0;
        button.source_ = source;
        return button;
    }

    // host.resolved records every picture name that was asked for, so this counts the requests for
    // one name.
    int Count(const std::string& name) const {
        return std::count(host.resolved.begin(), host.resolved.end(), name);
    }

    FakeHost host{200, 150};
    Canvas canvas{200, 150, gdi::RGB(255, 255, 255)};
};

TEST_F(ObjectDrawing, AnImageWithPositionButNoSizeTakesThePicturesSize) {
    CVButton& image = Image("photo.bmp");
    image.MoveTo(12, 7);
    image.Draw(*canvas.dc);
    // No size was given, so the 40×30 picture sets it: 12 + 40 = 52 and 7 + 30 = 37.
    EXPECT_EQ(image.rect_, (gdi::RECT{12, 7, 52, 37}));
    // Canvas x 13 is picture column 1, which lies past the white left column and on the black top
    // row.
    EXPECT_EQ(canvas.bitmap->GetPixel(13, 7), gdi::RGB(0, 0, 0));  // the picture's top edge
    // Hide answers the rectangle that drawing has just fixed.
    EXPECT_EQ(image.Hide(), (gdi::RECT{12, 7, 52, 37}));
}

TEST_F(ObjectDrawing, RoundNextAsksForItsStatePicturesOncePerState) {
    CVButton& button = host.Add<CVButton>();
    button.frameIndex_ = 0;
    button.shape_ = Kind::RoundNext;
    // There are five draws but only three requests: the repeated normal state asks for nothing
    // new, and neither does the inactive one.
    for (int32_t state : {kStateNormal, kStateRolledOver, kStateActive, kStateNormal, kStateInactive}) {
        button.state_ = state;
        button.Draw(*canvas.dc);
    }
    EXPECT_EQ(host.resolved, (std::vector<std::string>{"RNN.B4", "RNR.B4", "RNA.B4"}));
    // The rectangle takes the size of the round picture.
    EXPECT_EQ(button.rect_, (gdi::RECT{0, 0, 48, 48}));
    // Yellow is left out: the white canvas shows in the corner of the round face.
    EXPECT_EQ(canvas.bitmap->GetPixel(0, 0), gdi::RGB(255, 255, 255));
}

TEST_F(ObjectDrawing, AMissingPictureIsSkippedAndAskedForOnce) {
    CVButton& image = Image("gone.bmp");
    // A given size means the missing picture is never needed for the rectangle. The second draw
    // checks that the failed name is not asked for again.
    image.rect_ = {0, 0, 10, 10};
    image.Draw(*canvas.dc);
    image.Draw(*canvas.dc);
    EXPECT_EQ(Count("gone.bmp"), 1);
    EXPECT_EQ(canvas.bitmap->GetPixel(5, 5), gdi::RGB(255, 255, 255));
}

TEST_F(ObjectDrawing, ATransparentTypeShowsItsBoxAndTextButNoPicture) {
    CVButton& spot = Image("photo.bmp");
    // TRANSPARENT skips the picture before any name is resolved, so the request list stays empty.
    spot.type_ = Kind::Transparent;
    spot.rect_ = {0, 0, 60, 40};
    spot.Draw(*canvas.dc);
    EXPECT_EQ(canvas.bitmap->GetPixel(1, 1), gdi::RGB(255, 255, 255));
    EXPECT_TRUE(host.resolved.empty());
    // A colour with the SIMPLE style fills the box, and the fill shows at (1, 1) although no
    // picture is drawn.
    spot.colour_ = gdi::RGB(10, 20, 30);
    spot.style_ = Kind::Simple;
    spot.Draw(*canvas.dc);
    EXPECT_EQ(canvas.bitmap->GetPixel(1, 1), gdi::RGB(10, 20, 30));
}

TEST_F(ObjectDrawing, AMissingTextStyleDrawsLikeTheDefaultStyle) {
    // Each call draws a new box on a fresh canvas. The box is 300 wide, wider than the 200-wide
    // canvas.
    auto draw = [&](const std::string& styleName) {
        Canvas target(200, 80, gdi::RGB(255, 255, 255));
        CVButton& box = host.Add<CVButton>();
        box.frameIndex_ = 0;
        box.state_ = kStateNormal;
        box.shape_ = 0;
        box.rect_ = {0, 0, 300, 50};
        box.text_ = "Default";
        box.textStyleName_ = styleName;
        box.Draw(*target.dc);
        return target.Image();
    };
    CVTextStyle declared;  // 20-unit black "Times New Roman", centred both ways
    declared.name = "declared";
    host.styles.push_back(declared);
    // An undeclared style name must draw exactly like a declared default style, and must not draw
    // nothing at all.
    const QImage missing = draw("nowhere");
    EXPECT_EQ(missing, draw("declared"));
    EXPECT_NE(missing, Canvas(200, 80, gdi::RGB(255, 255, 255)).Image());
}

// Only a top-aligned style with AUTOHEIGHT moves the bottom edge. A centred style leaves the 200
// that the bottom was reset to.
TEST_F(ObjectDrawing, AutoHeightFitsTheBoxToTheTextOfATopStyle) {
    CVTextStyle top;
    top.name = "top";
    top.verticalAlignment = Kind::Top;
    host.styles.push_back(top);
    CVTextStyle centred;
    centred.name = "centred";
    host.styles.push_back(centred);
    CVButton& box = Image("");
    // The box is 100 wide and 195 tall: the text wraps onto several lines but needs far less than
    // that height.
    box.rect_ = {5, 5, 105, 200};
    box.text_ = "One two three four five six seven";
    box.textStyleName_ = "top";
    box.Draw(*canvas.dc);
    EXPECT_EQ(box.rect_.bottom, 200);  // without AUTOHEIGHT the box stays
    box.autoHeight_ = true;
    box.Draw(*canvas.dc);
    const int fitted = box.rect_.bottom;
    EXPECT_GT(fitted, 5 + 20);  // more than one line
    EXPECT_LT(fitted, 200);
    box.textStyleName_ = "centred";
    box.rect_.bottom = 200;
    box.Draw(*canvas.dc);
    EXPECT_EQ(box.rect_.bottom, 200);
}

TEST_F(ObjectDrawing, TheGlideMovesThePointerToTheCentreOnScreenOnce) {
    host.surface.SetScreenOrigin({100, 50});
    host.pointer.position = {0, 0};
    CVButton& button = Image("photo.bmp");
    button.rect_ = {20, 10, 60, 40};
    button.glide_ = true;
    button.Draw(*canvas.dc);
    // The rectangle's centre (40, 25) plus the screen origin (100, 50) gives the last step, (140,
    // 75). The path from (0, 0) has 100 steps.
    ASSERT_EQ(host.pointer.moves.size(), 100u);
    EXPECT_EQ(host.pointer.moves.front(), (gdi::POINT{1, 0}));
    EXPECT_EQ(host.pointer.moves.back(), (gdi::POINT{140, 75}));
    // The flag clears after one glide, so the second draw adds no moves.
    EXPECT_FALSE(button.glide_);
    button.Draw(*canvas.dc);
    EXPECT_EQ(host.pointer.moves.size(), 100u);
}

TEST_F(ObjectDrawing, OnlyAnUnscaledPictureShowsItsEffect) {
    // The effect reveals the picture step by step, each step shown on the view.
    int repaints = 0;
    host.surface.SetRepaintHandler([&](const gdi::RECT&) { ++repaints; });
    CVButton& image = Image("photo.bmp");
    image.rect_ = {10, 10, 50, 40};
    image.effect_ = Kind::SlowWipeRight;
    image.DrawWithEffect(host.ClientDC(), true);
    EXPECT_EQ(repaints, 1);  // SCALE on: one plain stretch
    repaints = 0;
    image.scale_ = false;
    image.state_ = kStateRolledOver;
    image.DrawWithEffect(host.ClientDC(), true);
    EXPECT_EQ(repaints, 1);  // only the normal state has the effect
    repaints = 0;
    image.state_ = kStateNormal;
    image.DrawWithEffect(host.ClientDC(), true);
    // Unscaled and in the normal state, the wipe repaints the view step by step.
    EXPECT_GT(repaints, 1);
    // Canvas (49, 39) is picture (39, 29), the yellow end of the diagonal, so the last step
    // reached the far corner.
    EXPECT_EQ(host.surface.FrontBuffer()->GetPixel(49, 39), gdi::RGB(255, 255, 0));  // complete at the end
}

TEST_F(ObjectDrawing, PreloadFillsTheCacheWithWhatWouldShow) {
    CVButton& image = Image("photo.bmp");
    image.transparent_ = true;
    image.transparentColour_ = gdi::RGB(255, 255, 255);
    // Preload gets the white key just as drawing would. The shape object has no source, so its
    // standard picture for the inactive state is loaded.
    image.Preload();
    CVButton& shape = host.Add<CVButton>();
    shape.state_ = kStateInactive;
    shape.shape_ = Kind::OvalBack;
    shape.Preload();
    EXPECT_EQ(host.cache.Size(), 2u);
    // Drawing after the preload adds no request: the list holds only the two requests made by the
    // preloads.
    image.Draw(*canvas.dc);
    EXPECT_EQ(host.resolved, (std::vector<std::string>{"photo.bmp", "OBA.B4"}));
}

TEST_F(ObjectDrawing, HitTestAndHideUseTheDisplayedRectangle) {
    host.Add<CVFrame>();
    CVFrame& frame = host.Add<CVFrame>();
    frame.rect_ = {50, 40, 150, 140};
    CVButton& button = Image("photo.bmp");
    button.rect_ = {-10, 5, 30, 25};
    button.frameIndex_ = -1;
    host.currentFrame = 1;  // an unset frame index takes the current frame
    // The displayed rectangle is in canvas coordinates and lies inside frame 1, whose left edge is
    // 50. Hide answers this rectangle, not rect_.
    EXPECT_EQ(button.Hide(), (gdi::RECT{50, 45, 70, 65}));
    // Hide wrote the current frame into the unset index.
    EXPECT_EQ(button.frameIndex_, 1);
    // HitTest counts the left and top edges as inside and the right and bottom edges as outside.
    EXPECT_TRUE(button.HitTest({50, 45}));
    EXPECT_TRUE(button.HitTest({69, 64}));
    EXPECT_FALSE(button.HitTest({70, 50}));
    EXPECT_FALSE(button.HitTest({49, 50}));
    EXPECT_FALSE(button.HitTest({60, 65}));
}

TEST_F(ObjectDrawing, AnAnimationShowsItsCapturedFrameOnlyWithStay) {
    CVAnimation& animation = host.Add<CVAnimation>();
    animation.frameIndex_ = 0;
    // MoveTo keeps right and bottom at -1, so the frame is drawn at its natural 40×30 size.
    animation.MoveTo(30, 20);
    animation.lastFrame_.Attach(gdi::CreateBitmapFromImage(PhotoPicture(40, 30)), nullptr);
    animation.Draw(*canvas.dc);
    EXPECT_EQ(canvas.bitmap->GetPixel(30, 20), gdi::RGB(255, 255, 255));  // not captured
    animation.captured_ = true;
    animation.stay_ = false;
    animation.Draw(*canvas.dc);
    EXPECT_EQ(canvas.bitmap->GetPixel(30, 20), gdi::RGB(255, 255, 255));
    animation.stay_ = true;
    animation.Draw(*canvas.dc);
    // (31, 20) is picture (1, 0) on the black top row, and (69, 49) is the yellow bottom-right
    // corner. Together they show that the whole 40×30 frame is drawn from (30, 20).
    EXPECT_EQ(canvas.bitmap->GetPixel(31, 20), gdi::RGB(0, 0, 0));
    EXPECT_EQ(canvas.bitmap->GetPixel(69, 49), gdi::RGB(255, 255, 0));
}

TEST_F(ObjectDrawing, ARandomImageTakesItsPicturesFromTheSeries) {
    host.AddMedia("pic1.bmp", PhotoPicture(4, 4));
    host.AddMedia("pic2.bmp", PhotoPicture(4, 4));
    host.AddMedia("pic2r.bmp", PhotoPicture(4, 4));
    CVButton& image = Image("pic1.bmp");
    image.rollImage_ = "old.bmp";
    std::srand(3);
    for (int i = 0; i < 20; ++i) {
        PickRandomImage(image, host.mediaFolder);
        ASSERT_TRUE(image.source_ == "pic1.bmp" || image.source_ == "pic2.bmp");
        // Only pic2 has a roll picture with an r suffix. Picking pic1 clears the roll name, and
        // the active name is cleared on every pick.
        EXPECT_EQ(image.rollImage_, image.source_ == "pic2.bmp" ? "pic2r.bmp" : "");
        EXPECT_EQ(image.activeImage_, "");
    }
    // A source outside a numbered series is left alone, and so is its roll name.
    CVButton& single = Image("photo.bmp");
    single.rollImage_ = "keep.bmp";
    PickRandomImage(single, host.mediaFolder);
    EXPECT_EQ(single.source_, "photo.bmp");
    EXPECT_EQ(single.rollImage_, "keep.bmp");
}

}  // namespace
