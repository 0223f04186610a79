// Sounds: the waited sound holds the list, the followed sound is killed or replayed at its end.
#include <gmock/gmock.h>

#include "media_fixture.h"
#include "platform/mci/tests/media_fixtures.h"
#include "runtime/media/media_sound.h"

namespace {

using ::testing::ElementsAre;
using Sounds = MediaFixture;

const char kSounds[] =
    "<SCENE NAME = \"s1\">\n<IMAGE NAME = \"a\" SOURCE = \"a.bmp\">\n"
    "<SOUND NAME = \"s\" SOURCE = \"s.wav\">\n"
    "<SOUND NAME = \"ign\" SOURCE = \"s.wav\" CLICK = IGNORE>\n"
    "<SOUND NAME = \"bg\" SOURCE = \"bg.mid\" SYNC = OFF>\n"
    "<SOUND NAME = \"bg2\" SOURCE = \"bg.mid\" SYNC = OFF>\n"
    "<SOUND NAME = \"rep\" SOURCE = \"s.wav\" LOOP = ON>\n"
    "<SOUND NAME = \"gone\" SOURCE = \"missing.wav\">\n";

TEST_F(Sounds, ASyncSoundHoldsTheListUntilItEndsAndAClickEndsItEarly) {
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "end");
        LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(s) DoImage(a) WAIT"), {"s.wav"});
        mci.Take();
        Start();
        EXPECT_EQ(Names(), "f s");
        const std::vector<std::string> sent = mci.Take();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], "open \"" + MediaPath("s.wav") + "\" alias A");
        EXPECT_EQ(sent[1], "play A");  // a waited sound tells nobody of its end
        Tick(5);
        EXPECT_EQ(Names(), "f s");

        if (click) {
            EXPECT_FALSE(Object<MediaSound>("s").MouseDown({0, 0}));
            EXPECT_FALSE(Object<MediaSound>("s").open_);
        } else {
            mci.End();
        }
        Tick();
        EXPECT_EQ(Names(), "f a");  // the finished wait takes the sound off the list
        EXPECT_FALSE(view.timerOn);
    }
}

TEST_F(Sounds, ClickIgnoreKeepsTheSoundPlaying) {
    LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(ign) DoImage(a) WAIT"), {"s.wav"});
    Start();
    Object<MediaSound>("ign").MouseDown({0, 0});
    Tick(3);
    EXPECT_EQ(Names(), "f ign");
    EXPECT_TRUE(Object<MediaSound>("ign").open_);
}

TEST_F(Sounds, AnUnopenableSoundIsSkippedWithoutAWaitOrAnErrorMessage) {
    LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(gone) DoImage(a) WAIT"), {"missing.wav"});
    Start();
    EXPECT_EQ(Names(), "f a");
    EXPECT_FALSE(view.timerOn);
    for (const auto& [title, text] : messages) EXPECT_NE(title, "Error");
    EXPECT_FALSE(Object<MediaSound>("gone").open_);
}

TEST_F(Sounds, TheFollowedSoundIsKilledAtItsEndAndOnlyTheLastOneIsFollowed) {
    LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(bg) DoSound(bg2) DoImage(a) WAIT"), {"bg.mid"});
    Start();
    EXPECT_EQ(Names(), "f bg bg2 a");
    EXPECT_EQ(interpreter->NotifySound(), doc->FindObject("bg2"));
    EXPECT_EQ(mci.Take().back(), "play A notify to view");

    // The first sound ends: it is not followed any more, so it stays.
    mci.modes[mci.opened.front()] = "stopped";
    interpreter->OnMediaNotify(1);
    EXPECT_EQ(Names(), "f bg bg2 a");

    mci.End();
    interpreter->OnMediaNotify(4);  // an aborted play is ignored
    EXPECT_EQ(Names(), "f bg bg2 a");
    interpreter->OnMediaNotify(1);
    EXPECT_EQ(Names(), "f bg a");
    EXPECT_EQ(interpreter->NotifySound(), nullptr);
    EXPECT_FALSE(Object<MediaSound>("bg2").open_);
}

TEST_F(Sounds, ALoopingSoundReplaysAtEachEndUntilKilled) {
    LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(rep) DoImage(a) WAIT"), {"s.wav"});
    Start();
    EXPECT_EQ(Names(), "f rep a");  // LOOP turns SYNC off
    mci.Take();
    for (int round = 0; round < 2; ++round) {
        mci.End();
        interpreter->OnMediaNotify(1);
        EXPECT_THAT(mci.Take(), ElementsAre("seek A to start", "play A notify to view"));
        EXPECT_EQ(Names(), "f rep a");
    }
    interpreter->KillByName("rep");
    EXPECT_FALSE(Object<MediaSound>("rep").open_);
    EXPECT_EQ(mci.modes.size(), 0u);
    // An end notice that was on its way when the sound was killed plays nothing.
    mci.Take();
    interpreter->OnMediaNotify(1);
    EXPECT_THAT(mci.Take(), ::testing::Not(::testing::Contains("play A notify to view")));
}

TEST_F(Sounds, ShowingAnOpenSoundAgainPlaysOnOnlyWhenItHasStopped) {
    LoadPlaying(Script(kSounds, "SCENE(s1) DoSound(bg) WAIT"), {"bg.mid"});
    Start();
    auto& sound = Object<MediaSound>("bg");
    mci.Take();
    sound.Show();
    EXPECT_THAT(mci.Take(), ElementsAre("status A mode"));
    EXPECT_TRUE(sound.Halt());
    sound.Show();
    EXPECT_THAT(mci.Take(), ElementsAre("stop A", "status A mode", "play A notify to view"));
}

}  // namespace

namespace {

// The same waits on the real media layer: generated files play to their end on the fake audio
// sink, and the scene goes on by itself.
TEST_F(Sounds, GeneratedWaveAndMidiFilesHoldTheListUntilTheyHavePlayed) {
    SetMciInterpreter(nullptr);  // the GStreamer layer; the fake puts it back when it goes
    const std::pair<const char*, media_fixtures::Bytes> files[] = {{"tone.wav", media_fixtures::Wave(300)},
                                                                   {"note.mid", media_fixtures::Midi()}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        LoadPlaying(Script(std::string("<SCENE NAME = \"s1\">\n<IMAGE NAME = \"a\" SOURCE = \"a.bmp\">\n"
                                       "<SOUND NAME = \"s\" SOURCE = \"") +
                               name + "\">",
                           "SCENE(s1) DoSound(s) DoImage(a) WAIT"));
        media_fixtures::Write(MediaPath(name), bytes);
        Start();
        EXPECT_EQ(Names(), "f s");
        EXPECT_TRUE(media_test::WaitUntil([&] {
            Tick();
            return !view.timerOn;
        }));
        EXPECT_EQ(Names(), "f a");
    }
}

}  // namespace
