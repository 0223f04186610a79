// Buttons feeding actions back (press, roll-over, STATE groups, exit and automatic), the deferred
// action, and the run loop's waits, chains and busy waits.
#include <gmock/gmock.h>

#include <algorithm>

#include "interpreter_fixture.h"
#include "platform/system/memory_load.h"
#include "script/token_kind.h"

namespace {

using ::testing::ElementsAre;
using Buttons = InterpreterFixture;
using RunLoop = InterpreterFixture;

// Declarations shared by these tests, placed inside frame "f" by Script: st is a STATE button with
// its own sound, g1 and g2 share group 1, ro has only a ROLLACTION, pl is an image with an ACTION,
// again reruns s1, and exit, Quit and automatic are matched by their names.
const char kButtons[] =
    "<SCENE NAME = \"s1\">\n<SCENE NAME = \"s2\">\n"
    "<IMAGE NAME = \"a\" SOURCE = \"a.bmp\">\n<IMAGE NAME = \"b\" SOURCE = \"b.bmp\">\n"
    "<BUTTON NAME = \"st\" TYPE = STATE ACTION = DoImage(\"a\") SOUND = \"c.wav\">\n"
    "<BUTTON NAME = \"g1\" GROUP = 1 ACTION = DoImage(\"a\")>\n"
    "<BUTTON NAME = \"g2\" GROUP = 1 ACTION = DoImage(\"b\")>\n"
    "<BUTTON NAME = \"ro\" ROLLACTION = DoImage(\"b\")>\n"
    "<IMAGE NAME = \"pl\" SOURCE = \"p.bmp\" ACTION = DoScene(\"s1\")>\n"
    "<BUTTON NAME = \"again\" ACTION = DoScene(\"s1\")>\n"
    "<BUTTON NAME = \"exit\">\n<BUTTON NAME = \"Quit\">\n<BUTTON NAME = \"automatic\">";

// The first press turns st on and performs DoImage(a), adding a to the display list; the second
// turns it off, sets run_.undo and removes a again.
TEST_F(Buttons, AStateButtonPressedTwicePerformsThenUndoesItsAction) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(st) WAIT"));
    Start();
    CVButton& st = Button("st");
    interpreter->Press(st, 0, false);
    EXPECT_TRUE(st.on_);
    EXPECT_EQ(st.state_, kStateActive);
    EXPECT_EQ(Names(), "f st a");
    interpreter->Press(st, 0, false);
    EXPECT_FALSE(st.on_);
    EXPECT_EQ(st.state_, kStateNormal);
    // The flag is left set after the second press, which shows that the action ran as an undo.
    EXPECT_TRUE(doc->run_.undo);
    EXPECT_EQ(Names(), "f st");
    EXPECT_FALSE(st.glide_);  // only automatic clicks glide
}

// After the press on g2, g1 is off, a has left the display list and g2's b has joined it.
TEST_F(Buttons, PressingTheSecondButtonOfAGroupReleasesTheFirstSilently) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(g1) BUTTON(g2) WAIT"));
    Start();
    interpreter->Press(Button("g1"), 0, false);
    EXPECT_EQ(Names(), "f g1 g2 a");
    interpreter->Press(Button("g2"), 0, false);
    EXPECT_FALSE(Button("g1").on_);
    EXPECT_TRUE(Button("g2").on_);
    EXPECT_EQ(Names(), "f g1 g2 b");
}

// g1 has no sound of its own, so the presentation's CLICKSOUND is played for it. Only one "click
// sound" entry is logged for the three presses.
TEST_F(Buttons, ClickSoundComesFromTheButtonOrThePresentation) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(st) BUTTON(g1) BUTTON(again) WAIT",
                "<APP NAME = \"t\" CLICKSOUND = \"RNN.B4\">"));
    Start();
    TakeLog();
    interpreter->Press(Button("g1"), 0, false);
    // With clickSound_ set to "!", no click sound is logged for again; the presentation's sound is
    // not used in its place.
    Button("again").clickSound_ = "!";
    interpreter->Press(Button("again"), 0, false);
    // st's own c.wav is nowhere: the missing file is reported and nothing plays.
    interpreter->Press(Button("st"), 0, false);
    // An image shown by an action keeps its unset frame, so the scene run again keeps it.
    EXPECT_THAT(TakeLog(), ElementsAre("click sound RNN.B4", "draw a", "show f a f st g1 again", "draw a"));
    // Besides the sound, the buttons' own missing pictures are reported once each by their drawing.
    ASSERT_FALSE(messages.empty());
    // Each message's second member is the file named; c.wav is reported exactly once, although st
    // is both drawn and pressed.
    EXPECT_EQ(
        std::count_if(messages.begin(), messages.end(), [](const auto& m) { return m.second == "c.wav"; }),
        1);
}

// Entering ro sets it rolled over and runs its ROLLACTION DoImage(b); entering it again changes
// nothing.
TEST_F(Buttons, RollActionShowsWhileThePointerIsOverAndKillsOnLeaving) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(ro) BUTTON(g1) WAIT"));
    Start();
    CVButton& ro = Button("ro");
    interpreter->RollEnter(ro);
    EXPECT_EQ(ro.state_, kStateRolledOver);
    EXPECT_EQ(interpreter->RolledOver(), &ro);
    EXPECT_EQ(Names(), "f ro g1 b");
    interpreter->RollEnter(ro);  // already rolled over: nothing more
    EXPECT_EQ(Names(), "f ro g1 b");
    // Another button rolled over makes the first leave.
    interpreter->RollEnter(Button("g1"));
    // Leaving undoes the roll action: b is gone from the list and ro is back to normal.
    EXPECT_EQ(ro.state_, kStateNormal);
    EXPECT_EQ(interpreter->RolledOver(), &Button("g1"));
    EXPECT_EQ(Names(), "f ro g1");
}

// pl is an IMAGE with an ACTION but no ROLLACTION, so RollEnter neither changes its state nor
// records it as rolled over.
TEST_F(Buttons, AButtonWithoutRollBehaviourDoesNotReact) {
    Load(Script(kButtons, "SCENE(s1) DoImage(pl) WAIT"));
    Start();
    interpreter->RollEnter(Button("pl"));
    EXPECT_EQ(Button("pl").state_, kStateNormal);
    EXPECT_EQ(interpreter->RolledOver(), nullptr);
}

// Index 0 survives the rerun, so the shown list starts with f twice: the kept entry, then s1's
// frame added again, followed by again and a.
TEST_F(Buttons, DoSceneToTheShowingSceneRunsItAgainFromItsStart) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(again) DoImage(a) WAIT"));
    Start();
    TakeLog();
    interpreter->Press(Button("again"), 0, false);
    EXPECT_THAT(TakeLog(), ElementsAre("show f f again a"));
    EXPECT_EQ(doc->run_.currentFrame, 0);
}

// automatic starts on and one press turns it off. Then exit shows the exit dialog; because
// confirmExit is false, no close follows.
TEST_F(Buttons, ExitQuitAndAutomaticActions) {
    Load(Script(kButtons, "SCENE(s1) BUTTON(exit) BUTTON(Quit) BUTTON(automatic) WAIT"));
    Start();
    TakeLog();
    interpreter->Press(Button("automatic"), 0, false);
    EXPECT_FALSE(doc->run_.automatic);
    view.confirmExit = false;
    interpreter->Press(Button("exit"), 0, false);
    EXPECT_THAT(TakeLog(), ElementsAre("exit dialog"));
    doc->compiledData_ = true;  // a built presentation quits without asking
    interpreter->Press(Button("Quit"), 0, false);
    EXPECT_THAT(TakeLog(), ElementsAre("close"));
    EXPECT_TRUE(interpreter->Closing());
}

// run stands in for a button's press: it stores the deferred command and argument and then runs
// ExecuteAction directly.
TEST_F(Buttons, ActionsLookNamesUpAndBrowserActionsWaitForAWindow) {
    Load(Script(kButtons + std::string("<BROWSER NAME = \"web\">"), "SCENE(s1) WAIT"));
    Start();
    auto run = [&](int32_t kind, const std::string& argument) {
        doc->run_.deferredCommand = kind;
        doc->run_.deferredArgument = argument;
        doc->run_.undo = false;
        interpreter->ExecuteAction();
    };
    // Both browser actions name web, which has no window here, so nothing joins the display list;
    // only DoTextbox(a) adds an entry.
    run(Kind::DoBrowserBack, "web");
    run(Kind::DoBrowserBrowse, "web,$MEDIA/x.htm");
    run(Kind::DoTextbox, "a");
    run(Kind::Return, "nothing");  // not an action: nothing happens
    EXPECT_EQ(Names(), "f a");
    EXPECT_EQ(ErrorOf([&] { run(Kind::DoImage, "ghost"); }), "Object not found: ghost");
}

// over is set before any poll, so within two ticks the wait ends, the timer stops and no item is
// waited on.
TEST_F(RunLoop, AnItemOverBeforeTheFirstPollStillEndsTheWait) {
    Load(Script(kButtons, "SCENE(s1) DoImage(a) WAIT"));
    Start();
    FakeMedia media;
    media.over = true;
    interpreter->WaitForMedia(&media);
    Tick(2);
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(interpreter->WaitedItem(), nullptr);
}

// The first item is playing, so the first tick only moves the wait into phase two. The second item
// is not playing, and its first check there ends the wait.
TEST_F(RunLoop, ANewItemArmedDuringPhaseTwoIsCheckedAsPhaseTwo) {
    Load(Script(kButtons, "SCENE(s1) WAIT"));
    Start();
    FakeMedia first;
    first.playing = true;
    interpreter->WaitForMedia(&first);
    Tick();            // phase 2 now
    FakeMedia second;  // not yet playing: its first check already ends the wait
    interpreter->WaitForMedia(&second);
    Tick();
    EXPECT_FALSE(view.timerOn);
}

// PAUSE(6000) would busy-wait 60000 ms (PAUSE(100) waits 1000, as commands_test shows). Because
// closeAfter is 3, the third KeepResponsive call reports the close, which ends the wait early.
TEST_F(RunLoop, ALongPauseStillLetsTheWindowClose) {
    Load(Script(kButtons, "SCENE(s1) PAUSE(6000) DoImage(a) PAUSE(100) WAIT"));
    Start();
    view.closeAfter = 3;
    Tick(2);
    EXPECT_EQ(view.responsiveCalls, 3);
    EXPECT_LT(clock.WaitedMs(), 60000);
    EXPECT_TRUE(interpreter->Closing());
    // The rest of the list is read, but no further pause waits and no scene runs.
    EXPECT_TRUE(doc->run_.pendingScene == "s1");
    // Going on after the close still adds a to the display list, but PAUSE(100) does not wait.
    interpreter->ContinuePlayback();
    EXPECT_EQ(Names(), "f a");
}

// s1 and s2 jump to each other without end. The interpreter hands control back to the event loop
// through ScheduleResume, and each ResumeChain runs a while and schedules again.
TEST_F(RunLoop, ScenesJumpingToEachOtherReturnToTheEventLoopNowAndThen) {
    Load(Script(kButtons, "SCENE(s1) DoScene(s2)\nSCENE(s2) DoScene(s1)"));
    Start();
    EXPECT_TRUE(view.resumeScheduled);
    EXPECT_FALSE(doc->run_.pendingScene.empty());
    const std::string next = doc->run_.pendingScene;
    view.resumeScheduled = false;
    interpreter->ResumeChain();
    EXPECT_TRUE(view.resumeScheduled);
    EXPECT_EQ(doc->run_.pendingScene, next);  // an even number of runs later: the same scene
}

// At memory load 87 the log holds only the wait cursor, the arrow cursor and the show, with no
// preloaded picture in between.
TEST_F(RunLoop, PreloadStopsAtHighMemoryLoad) {
    Load(Script(kButtons, "SCENE(s1) WAIT", "<APP NAME = \"t\" PRELOAD = ON>"));
    ScopedMemoryLoad load(87);
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("wait cursor", "arrow cursor", "show f"));
}

// (63, 47) is the bottom-right pixel of the 64 × 48 surface, outside frame f's 8,4 to 48,34, so
// the white there is the blank background itself.
TEST_F(RunLoop, TheBlankBackgroundIsWhiteAndEveryObjectHasTheHost) {
    Load(Script(kButtons, "SCENE(s1) WAIT"));
    Start();
    EXPECT_EQ(view.Surface().FrontBuffer()->GetPixel(63, 47), gdi::RGB(255, 255, 255));
    for (const CVRect* object : doc->Objects()) EXPECT_EQ(object->Host(), &interpreter->Host());
}

}  // namespace
