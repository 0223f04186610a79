// Pictures of drawn objects, compared pixel by pixel with expected images that were looked at.

#include <gtest/gtest.h>

#include "runtime/objects/tests/fake_host.h"
#include "runtime/objects/tests/picture_support.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vframe.h"
#include "script/token_kind.h"

namespace {

class ObjectPictures : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    // A button at (x, y) of the size (0 × 0: the picture's), in the first frame.
    CVButton& Button(int x, int y, int width, int height, int32_t state) {
        CVButton& button = host.Add<CVButton>();
        button.rect_ = {x, y, x + width, y + height};
        button.frameIndex_ = 0;
        button.state_ = state;
        return button;
    }

    FakeHost host{320, 240};
};

constexpr int32_t kStates[] = {kStateNormal, kStateRolledOver, kStateActive};

TEST_F(ObjectPictures, StandardShapesInThreeStates) {
    // Square, round and oval across; normal, rolled over and active down. Round and oval faces
    // leave the teal background showing where their pictures are yellow.
    const int32_t shapes[] = {Kind::SquareNext, Kind::RoundNext, Kind::OvalExit};
    const int columns[] = {10, 68, 126};
    Canvas canvas(208, 184, gdi::RGB(0, 128, 128));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            CVButton& button = Button(columns[column], 10 + row * 58, 0, 0, kStates[row]);
            button.shape_ = shapes[column];
            button.Draw(*canvas.dc);
        }
    ExpectPicture(canvas.Image(), "standard_shapes");
}

TEST_F(ObjectPictures, ColouredBoxesInEveryStyleAndState) {
    // PLAIN, SIMPLE, OVAL, the frame style, the button style and another style across; normal,
    // rolled over and active down.
    const int32_t styles[] = {Kind::Plain, Kind::Simple, Kind::Oval, kStyleFrame, kStyleButton, Kind::Center};
    Canvas canvas(430, 160, gdi::RGB(255, 255, 255));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            CVButton& button = Button(10 + column * 70, 10 + row * 50, 60, 40, kStates[row]);
            button.shape_ = 0;
            button.colour_ = gdi::RGB(200, 100, 50);
            button.style_ = styles[column];
            button.Draw(*canvas.dc);
        }
    ExpectPicture(canvas.Image(), "coloured_boxes");
}

TEST_F(ObjectPictures, TextStylesInEveryAlignment) {
    // Left, centre and right across; top, centre and bottom down; a last row with the three state
    // colours of one style. Each box has a SIMPLE colour so that its extent shows.
    const uint32_t formats[] = {kFormatLeft, kFormatCentre, kFormatRight};
    const int32_t placements[] = {Kind::Top, Kind::Center, Kind::Bottom};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            CVTextStyle style;
            style.name = "s" + std::to_string(row) + std::to_string(column);
            style.font.lfHeight = 16;
            style.font.lfFaceName = "Arial";
            style.format = formats[column];
            style.verticalAlignment = placements[row];
            host.styles.push_back(style);
        }
    CVTextStyle states;
    states.name = "states";
    states.font.lfWeight = 700;
    host.styles.push_back(states);

    Canvas canvas(400, 290, gdi::RGB(190, 190, 190));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            CVButton& button =
                Button(10 + column * 130, 10 + row * 70, 120, 60, row < 3 ? kStateNormal : kStates[column]);
            button.shape_ = 0;
            button.colour_ = gdi::RGB(220, 230, 245);
            button.style_ = Kind::Simple;
            button.text_ = row < 3 ? "Two lines of text in a box" : "State";
            button.textStyleName_ = row < 3 ? host.styles[row * 3 + column].name : "states";
            button.Draw(*canvas.dc);
        }
    ExpectPicture(canvas.Image(), "text_styles");
}

TEST_F(ObjectPictures, PicturesScaledUnscaledAndTransparent) {
    host.AddMedia("photo.bmp", PhotoPicture(40, 30));
    host.AddMedia("sprite.bmp", SpritePicture(30, 30));
    Canvas canvas(300, 80, gdi::RGB(240, 240, 200));
    CVButton& natural = Button(10, 10, 0, 0, kStateNormal);
    natural.source_ = "photo.bmp";
    natural.shape_ = 0;
    CVButton& stretched = Button(60, 10, 80, 60, kStateNormal);
    stretched.source_ = "photo.bmp";
    stretched.shape_ = 0;
    CVButton& unscaled = Button(150, 10, 25, 20, kStateNormal);  // the top-left part only
    unscaled.source_ = "photo.bmp";
    unscaled.shape_ = 0;
    unscaled.scale_ = false;
    CVButton& keyed = Button(185, 10, 60, 45, kStateNormal);  // stretched with the key left out
    keyed.source_ = "sprite.bmp";
    keyed.shape_ = 0;
    keyed.transparent_ = true;
    keyed.transparentColour_ = gdi::RGB(255, 0, 255);
    CVButton& keyedUnscaled = Button(255, 10, 0, 0, kStateNormal);
    keyedUnscaled.source_ = "sprite.bmp";
    keyedUnscaled.shape_ = 0;
    keyedUnscaled.transparent_ = true;
    keyedUnscaled.transparentColour_ = gdi::RGB(255, 0, 255);
    keyedUnscaled.scale_ = false;
    for (auto& object : host.objects) object->Draw(*canvas.dc);
    ExpectPicture(canvas.Image(), "pictures");
}

TEST_F(ObjectPictures, ObjectsClippedByTheirFrame) {
    host.AddMedia("photo.bmp", PhotoPicture(60, 40));
    host.AddMedia("sprite.bmp", SpritePicture(30, 30));
    Canvas canvas(280, 220, gdi::RGB(255, 255, 255));
    host.Add<CVFrame>();  // the first frame, index 0
    CVFrame& frame = host.Add<CVFrame>();
    frame.rect_ = {40, 30, 240, 180};
    frame.hasColour_ = true;
    frame.colour_ = gdi::RGB(200, 220, 200);
    frame.frameIndex_ = host.IndexOf(frame);
    frame.Draw(*canvas.dc);
    auto inFrame = [&](int left, int top, int right, int bottom) -> CVButton& {
        CVButton& button = host.Add<CVButton>();
        button.rect_ = {left, top, right, bottom};
        button.frameIndex_ = frame.frameIndex_;
        button.state_ = kStateNormal;
        button.shape_ = 0;
        button.source_ = "photo.bmp";
        return button;
    };
    // Ten pixels left of and above the frame, unscaled: from the frame's corner, twenty pixels
    // narrower and lower, the picture taken from (20, 20).
    inFrame(-10, -10, 50, 30).scale_ = false;
    // Past the right and bottom edges, scaled: the whole picture is squeezed into what is left.
    inFrame(150, 110, 250, 180);
    // A keyed picture above the frame, unscaled.
    CVButton& sprite = inFrame(80, -8, 110, 22);
    sprite.source_ = "sprite.bmp";
    sprite.scale_ = false;
    sprite.transparent_ = true;
    sprite.transparentColour_ = gdi::RGB(255, 0, 255);
    // A coloured box cut at the right edge, its text centred in what is left.
    CVButton& label = inFrame(160, 10, 260, 40);
    label.source_.clear();
    label.colour_ = gdi::RGB(60, 90, 160);
    label.text_ = "Clipped";
    for (size_t i = 2; i < host.objects.size(); ++i) host.objects[i]->Draw(*canvas.dc);
    ExpectPicture(canvas.Image(), "clipped_objects");
}

TEST_F(ObjectPictures, TiledBackgrounds) {
    // Neither tile size divides its area, so the last column and row are cut.
    host.AddMedia("tile.bmp", TilePicture(15, 11, qRgb(160, 30, 30)));
    host.AddMedia("small.bmp", TilePicture(7, 5, qRgb(30, 30, 200)));
    // The frame named "base" takes the client area whatever its own rectangle says.
    CVFrame& base = host.Add<CVFrame>();
    base.SetName("base");
    base.background_ = "tile.bmp";
    base.frameIndex_ = 0;
    CVFrame& inner = host.Add<CVFrame>();
    inner.rect_ = {30, 20, 133, 97};
    inner.hasColour_ = true;
    inner.colour_ = gdi::RGB(0, 0, 160);  // hidden under the tiles
    inner.background_ = "small.bmp";
    inner.frameIndex_ = 1;
    Canvas canvas(host.surface.Width(), host.surface.Height(), gdi::RGB(0, 0, 0));
    base.Draw(*canvas.dc);
    inner.Draw(*canvas.dc);
    EXPECT_EQ(base.rect_, host.ClientArea());
    ExpectPicture(canvas.Image(), "tiled_backgrounds");
}

}  // namespace
