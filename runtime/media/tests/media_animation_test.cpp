// Animations: the waited one with and without its still frame, DoHalt, DoVideo's player window and
// the two error messages of a file that does not open.
#include <gmock/gmock.h>

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "media_fixture.h"
#include "runtime/media/media_animation.h"
#include "runtime/media/video_player_window.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const char kAnimations[] =
    "<SCENE NAME = \"s1\">\n"
    "<ANIM NAME = \"av\" SOURCE = \"x.avi\" POSITION = 2, 3 SIZE = 10, 8>\n"
    "<ANIM NAME = \"gone\" SOURCE = \"missing.avi\" POSITION = 2, 3>\n"
    "<ANIM NAME = \"flat\" SOURCE = \"x.avi\" POSITION = 2, 3 SIZE = 10, 8 STAY = OFF>\n";

class Animations : public MediaFixture {
protected:
    // Scene commands show objects of the first frame at their own rectangles: av at (2, 3).
    // The video window the fake layer names: a plain red widget, as a last frame would look.
    void GiveVideoWindow(int width, int height) {
        frame = std::make_unique<QWidget>();
        frame->resize(width, height);
        frame->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        frame->setPalette(palette);
        mci.windowAnswer = std::to_string(RegisterWindow(frame.get()));
    }
    QRgb Pixel(int x, int y) { return view.Surface().FrontBuffer()->Image().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<QWidget> frame;
};

TEST_F(Animations, AWaitedAnimationWithStayLeavesItsLastFrameOnTheScreen) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoAnim(av) WAIT"), {"x.avi"});
    GiveVideoWindow(6, 5);
    Start();
    EXPECT_TRUE(view.skipNextPaint);
    const std::vector<std::string> sent = mci.Take();
    EXPECT_THAT(sent, Contains(HasSubstr("play A from 0")));
    EXPECT_EQ(frame->geometry(), QRect(2, 3, 10, 8));  // the video window at the displayed place
    EXPECT_EQ(Names(), "f av");

    frame->resize(6, 5);  // the window's own size at the end is what stays
    mci.End();
    Tick(3);
    auto& animation = Object<MediaAnimation>("av");
    EXPECT_TRUE(animation.captured_);
    EXPECT_FALSE(animation.open_);
    EXPECT_EQ(animation.rect_.right - animation.rect_.left, 6);
    EXPECT_EQ(Names(), "f av");
    EXPECT_EQ(Pixel(2, 3), 0xFF0000u);
    EXPECT_EQ(Pixel(7, 7), 0xFF0000u);
    EXPECT_NE(Pixel(8, 8), 0xFF0000u);
    EXPECT_NE(Pixel(1, 2), 0xFF0000u);

    // Halted by its capture: showing it again starts nothing.
    mci.Take();
    animation.Show();
    EXPECT_THAT(mci.Take(), ::testing::IsEmpty());
}

TEST_F(Animations, WithoutStayTheFinishedAnimationLeavesTheList) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoAnim(flat) WAIT"), {"x.avi"});
    GiveVideoWindow(6, 5);
    Start();
    mci.End();
    Tick(3);
    EXPECT_EQ(Names(), "f");
    EXPECT_FALSE(Object<MediaAnimation>("flat").captured_);
    EXPECT_NE(Pixel(2, 3), 0xFF0000u);
}

TEST_F(Animations, AClickStopsAWaitedAnimationAndKeepsItsFrame) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoAnim(av) WAIT"), {"x.avi"});
    GiveVideoWindow(6, 5);
    Start();
    EXPECT_FALSE(Object<MediaAnimation>("av").MouseDown({0, 0}));
    EXPECT_TRUE(Object<MediaAnimation>("av").captured_);
    Tick(3);
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(mci.modes.size(), 0u);
}

TEST_F(Animations, DoHaltBeforeTheFirstShowKeepsItFromStarting) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoHalt(av) WAIT"), {"x.avi"});
    Start();
    auto& animation = Object<MediaAnimation>("av");
    EXPECT_TRUE(animation.captured_);
    mci.Take();
    animation.Show();
    EXPECT_THAT(mci.Take(), ::testing::IsEmpty());
}

TEST_F(Animations, AnAnimationThatCannotOpenShowsBothErrorsAndIsNotWaitedFor) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoAnim(gone) WAIT"), {"missing.avi"});
    Start();
    EXPECT_FALSE(view.timerOn);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].first, "Error");
    EXPECT_THAT(messages[0].second, ::testing::StartsWith("(275): "));
    EXPECT_EQ(messages[1],
              std::make_pair(std::string("Error"), "Could not open " + MediaPath("missing.avi")));
}

TEST_F(Animations, DoVideoPlaysInAPlayerWindowWithAPlayBarAndTheListGoesOn) {
    LoadPlaying(Script(kAnimations, "SCENE(s1) DoVideo(av) WAIT"), {"x.avi"});
    Start();
    EXPECT_FALSE(view.timerOn);
    auto& video = Object<MediaAnimation>("av");
    VideoPlayerWindow* player = video.Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->parentWidget(), widget.get());
    EXPECT_EQ(player->geometry(), QRect(2, 3, 10, 8));
    EXPECT_TRUE(player->isVisibleTo(widget.get()));
    EXPECT_THAT(mci.Take(), Contains("play A from 0"));

    // The play bar pauses and resumes.
    player->PlayButton()->click();
    player->PlayButton()->click();
    EXPECT_THAT(mci.Take(), ::testing::IsSupersetOf({"pause A", "resume A"}));

    interpreter->KillByName("av");
    EXPECT_EQ(video.Player(), nullptr);
    EXPECT_EQ(mci.modes.size(), 0u);
}

}  // namespace
