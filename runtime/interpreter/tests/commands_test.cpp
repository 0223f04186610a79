// The command forms of a scene's list, the stop kinds and how a stopped list goes on.
#include <gmock/gmock.h>

#include "interpreter_fixture.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vsound.h"
#include "script/token_kind.h"

namespace {

using ::testing::ElementsAre;
using Commands = InterpreterFixture;

// s1 has a scene EFFECT and fx has one of its own. snd keeps the default sync while bg has SYNC
// OFF, and each media kind gets one object for the command tests.
const char kObjects[] =
    "<SCENE NAME = \"s1\" EFFECT = FastWipeLeft>\n<SCENE NAME = \"s2\">\n"
    "<IMAGE NAME = \"a\" SOURCE = \"a.bmp\">\n<IMAGE NAME = \"b\" SOURCE = \"b.bmp\">\n"
    "<IMAGE NAME = \"fx\" SOURCE = \"fx.bmp\" EFFECT = FastDissolve>\n"
    "<BUTTON NAME = \"go\" ACTION = DoScene(\"s2\")>\n<BUTTON NAME = \"pic\" ACTION = DoImage(\"a\")>\n"
    "<SOUND NAME = \"snd\" SOURCE = \"x.wav\">\n<SOUND NAME = \"bg\" SOURCE = \"y.wav\" SYNC = OFF>\n"
    "<ANIM NAME = \"av\" SOURCE = \"x.avi\">\n<BROWSER NAME = \"web\" SOURCE = \"x.htm\">\n"
    "<PAGE NAME = \"pg\" SOURCE = \"p.bmp\">\n<PROGRAM NAME = \"prog\" SOURCE = \"x\">";

// The effect's area is frame f's rectangle: POSITION 8, 4 with SIZE 40, 30 gives 8,4,48,34. Both
// images are composed into one show, and WAIT leaves no scene pending and the timer off.
TEST_F(Commands, TwoImagesAreComposedOnceWithTheSceneEffect) {
    Load(Script(kObjects, "SCENE(s1) DoImage(a) DoImage(b) WAIT"));
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("show f a b effect 161 at 8,4,48,34"));
    EXPECT_EQ(Names(), "f a b");
    EXPECT_EQ(Button("a").state_, kStateNormal);
    EXPECT_EQ(Button("a").frameIndex_, 0);
    EXPECT_TRUE(doc->run_.pendingScene.empty());
    EXPECT_FALSE(view.timerOn);
}

// PAUSE(100) becomes run_.pause of 1000 ms. The list stops after a, with resume set, s1 pending
// and the poll timer on.
TEST_F(Commands, PauseShowsTheSceneThenResumesItPlainlyAfterTheWait) {
    Load(Script(kObjects, "SCENE(s1) DoImage(a) PAUSE(100) DoImage(b) WAIT"));
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("show f a effect 161 at 8,4,48,34"));
    EXPECT_EQ(doc->run_.pause, 1000);
    EXPECT_TRUE(doc->run_.resume);
    EXPECT_EQ(doc->run_.pendingScene, "s1");
    ASSERT_TRUE(view.timerOn);

    Tick();  // the first tick only passes to the second phase
    EXPECT_EQ(clock.WaitedMs(), 0);
    Tick();
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(clock.WaitedMs(), 1000);
    // The resumed list shows the scene again without the scene's effect; afterwards the pause and
    // resume state is cleared.
    EXPECT_THAT(TakeLog(), ElementsAre("show f a b"));
    EXPECT_EQ(doc->run_.pause, 0);
    EXPECT_FALSE(doc->run_.resume);
}

// With AUTO = OFF the pause waits no time at all, yet b only appears after the ticks go on with
// the list.
TEST_F(Commands, PauseWithoutAutomaticModeDoesNotWaitButStillStopsTheList) {
    Load(
        Script(kObjects, "SCENE(s1) DoImage(a) PAUSE(100) DoImage(b) WAIT", "<APP NAME = \"t\" AUTO = OFF>"));
    Start();
    EXPECT_EQ(Names(), "f a");
    Tick(2);
    EXPECT_EQ(clock.WaitedMs(), 0);
    EXPECT_EQ(Names(), "f a b");
}

// fx carries its own EFFECT, so it is drawn at once with that effect. DoRandomImage(b) logs the
// pick and the draw before the one composed show, which has no effect because s2 has none.
TEST_F(Commands, AnObjectWithAnEffectIsDrawnAtOnceAndDoRandomImagePicksFirst) {
    Load(Script(kObjects, "SCENE(s2) DoImage(fx) DoImage(a) DoRandomImage(b) WAIT"));
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("draw fx effect", "pick b", "draw b", "show f fx a b"));
}

// The modifiers after BUTTON(...) overwrite the buttons' fields: the browse arguments are joined
// as "web,$MEDIA/x.htm", NONE becomes Kind::None and KILL(a) becomes Kind::Remove.
TEST_F(Commands, ModifiersReplaceTheActionsForGood) {
    Load(Script(
        kObjects,
        "SCENE(s2) BUTTON(go) ACTION = DoImage(a) ROLLACTION = DoBrowserBrowse(web, \"$MEDIA/x.htm\")\n"
        "BUTTON(pic) ACTION = NONE ROLLACTION = KILL(a) WAIT"));
    Start();
    EXPECT_EQ(Button("go").action_, Kind::DoImage);
    EXPECT_EQ(Button("go").actionArgument_, "a");
    EXPECT_EQ(Button("go").rollAction_, Kind::DoBrowserBrowse);
    EXPECT_EQ(Button("go").rollActionArgument_, "web,$MEDIA/x.htm");
    EXPECT_EQ(Button("pic").action_, Kind::None);
    EXPECT_EQ(Button("pic").rollAction_, Kind::Remove);
    EXPECT_EQ(Names(), "f go pic");
}

// s2's show lists "f f b": a is cleared with s1's frame, while the index-0 entry f stays and s2
// adds its frame again.
TEST_F(Commands, DoSceneRunsTheNextSceneWhichClearsItsFrameButNotIndexZero) {
    Load(Script(kObjects, "SCENE(s1) DoImage(a) DoScene(s2)\nSCENE(s2) DoImage(b) END"));
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("show f a effect 161 at 8,4,48,34", "show f f b"));
}

// Only StartPresentation runs here: the sync sound stops the list at once, with s2 pending and
// resume set, before a is reached.
TEST_F(Commands, SyncMediaStopTheListUntilTheirWaitEnds) {
    Load(Script(kObjects, "SCENE(s2) DoSound(snd) DoImage(a) WAIT"));
    interpreter->StartPresentation();
    EXPECT_EQ(doc->run_.pendingScene, "s2");
    EXPECT_TRUE(doc->run_.resume);
    EXPECT_EQ(Names(), "f snd");

    // What the sound's Show does once it plays.
    FakeMedia media;
    media.playing = true;
    interpreter->WaitForMedia(&media);
    interpreter->ContinuePlayback();
    view.skipNextPaint = true;
    // While the item plays, the ticks clear the skip-paint flag and the list stays stopped.
    Tick(5);
    EXPECT_FALSE(view.skipNextPaint);
    EXPECT_EQ(Names(), "f snd");

    // Once the item stops playing, one tick ends the wait, stops the timer and lets the list reach
    // a.
    media.playing = false;
    Tick();
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(Names(), "f snd a");
    EXPECT_TRUE(doc->run_.pendingScene.empty());
}

// None of the three stops the list: bg has SYNC OFF, and the video ends with click_ Kind::Anim,
// sync_ false and frame index 0.
TEST_F(Commands, MediaCommandsJoinTheListInTheScenesFrame) {
    Load(Script(kObjects, "SCENE(s2) DoSound(bg) DoVideo(av) DoBrowser(web) WAIT"));
    Start();
    EXPECT_EQ(Names(), "f bg av web");
    auto& video = *static_cast<CVAnimation*>(doc->FindObject("av"));
    EXPECT_EQ(video.click_, Kind::Anim);
    EXPECT_FALSE(video.sync_);
    EXPECT_EQ(video.frameIndex_, 0);
    EXPECT_TRUE(doc->run_.pendingScene.empty());
}

// DoHalt sets captured_, as the next test shows; the synced DoAnim clears it again and stops the
// list with resume set.
TEST_F(Commands, DoAnimWithSyncStopsAndClearsTheHaltedFlag) {
    Load(Script(kObjects, "SCENE(s2) DoHalt(av) DoAnim(av) WAIT"));
    auto& animation = *static_cast<CVAnimation*>(doc->FindObject("av"));
    interpreter->StartPresentation();
    EXPECT_FALSE(animation.captured_);
    EXPECT_TRUE(doc->run_.resume);
    EXPECT_EQ(Names(), "f av");
}

TEST_F(Commands, DoHaltOnAnAnimationNotPlayingKeepsItFromStarting) {
    Load(Script(kObjects, "SCENE(s2) DoHalt(av) WAIT"));
    Start();
    EXPECT_TRUE(static_cast<CVAnimation*>(doc->FindObject("av"))->captured_);
}

// b and go are killed without ever having been shown.
TEST_F(Commands, KillOfAnObjectNotOnTheListHidesItAndRepaintsItsFrame) {
    Load(Script(kObjects, "SCENE(s2) DoImage(a) KILL(a) KILLIMAGE(b) KILLBUTTON(go) WAIT"));
    Start();
    // a leaves the list and its displayed rectangle (empty: it has no picture) is repainted; b and
    // go were never shown, so they have no frame whose area could be repainted.
    EXPECT_THAT(TakeLog(), ElementsAre("invalidate 0,0,0,0", "show f"));
    EXPECT_EQ(Names(), "f");
}

TEST_F(Commands, KillNeverRemovesIndexZeroAndKillSceneClearsItsFrame) {
    Load(Script(kObjects, "SCENE(s2) DoImage(a) KILL(f) DoImage(b) KILLSCENE(s1) WAIT"));
    Start();
    // KILL(f) finds no entry above index 0, so f is hidden and its frame repainted.
    EXPECT_THAT(TakeLog(), ElementsAre("invalidate 8,4,48,34", "invalidate 8,4,48,34", "show f"));
    EXPECT_EQ(Names(), "f");
}

// RUN(prog) only records DoProgram with argument prog as the deferred action. DoPage(pg) adds no
// entry, and the list goes on to a.
TEST_F(Commands, RunStartsAProgramAndTheListGoesOn) {
    Load(Script(kObjects, "SCENE(s2) RUN(prog) DoPage(pg) DoImage(a) WAIT"));
    Start();
    EXPECT_EQ(doc->run_.deferredCommand, Kind::DoProgram);
    EXPECT_EQ(doc->run_.deferredArgument, "prog");
    EXPECT_EQ(Names(), "f a");
}

// go's action is DoScene(s2), so in automatic mode CLICK presses it and s2 runs next; go is back
// to normal afterwards.
TEST_F(Commands, ClickInAutomaticModePressesTheButtonInsteadOfShowingIt) {
    Load(Script(kObjects, "SCENE(s1) CLICK(go)\nSCENE(s2) DoImage(b) WAIT"));
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre("show f effect 161 at 8,4,48,34", "show f f b"));
    EXPECT_EQ(clock.WaitedMs(), 1);  // the automatic press holds the button down for 1 ms
    EXPECT_EQ(Button("go").state_, kStateNormal);
    // The press set the glide and the drawing of the pressed button used it up.
    EXPECT_FALSE(Button("go").glide_);
    EXPECT_EQ(doc->run_.pendingClick, nullptr);
}

// pic's action is not DoScene, so CLICK only records the button as pending and stops the list. The
// ticks then press it.
TEST_F(Commands, ClickOnAButtonWithoutDoScenePausesThenPressesOnTheNextTick) {
    Load(Script(kObjects, "SCENE(s2) CLICK(pic) WAIT"));
    Start();
    EXPECT_EQ(doc->run_.pendingClick, &Button("pic"));
    EXPECT_EQ(Names(), "f");
    Tick(2);
    EXPECT_EQ(doc->run_.pendingClick, nullptr);
    EXPECT_EQ(Names(), "f a");  // the press performed DoImage(a)
}

// With AUTO = OFF the button is shown instead of pressed, with frame index -1 and its state left
// normal.
TEST_F(Commands, ClickWithoutAutomaticModeShowsTheButtonInItsOwnFrame) {
    Load(Script(kObjects, "SCENE(s2) CLICK(go) WAIT", "<APP NAME = \"t\" AUTO = OFF>"));
    Start();
    EXPECT_EQ(Names(), "f go");
    EXPECT_EQ(Button("go").frameIndex_, -1);
    EXPECT_EQ(Button("go").state_, kStateNormal);
}

// Each case abandons the run through the report. "expected '\nEnd'" covers a second SCENE, RETURN
// and a list that stops without WAIT or END.
TEST_F(Commands, ScriptErrorsAbandonTheRun) {
    struct Case {
        const char* commands;
        const char* message;
    };
    const Case cases[] = {
        {"SCENE(s2) DoImage(nothing) WAIT", "Object not found: nothing"},
        {"SCENE(s2) DoScene(nowhere)", "Object not found: nowhere"},
        {"SCENE(s2) DoScene(a)", "Object not found: a"},  // a is no scene
        {"SCENE(s2) DoHalt(a) WAIT", "Not a valid animation object: a"},
        {"SCENE(s2) DoImage(a)\nSCENE(s1) WAIT", "expected '\nEnd'"},
        {"SCENE(s2) RETURN", "expected '\nEnd'"},
        {"SCENE(s2) DoImage(a)", "expected '\nEnd'"},
        {"SCENE(s2) PAUSE(x) WAIT", "expected 'INT'"},
        {"SCENE(s1) DoScene(s2)", "Scene has no SCENE marker in the DO section: s2"},
    };
    // Load builds a new document and interpreter for each case, but report keeps the errors of all
    // cases, so only the last one is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        Load(Script(kObjects, c.commands));
        const std::string message = ErrorOf([&] { Start(); });
        EXPECT_THAT(message, ::testing::HasSubstr(c.message));
        ASSERT_FALSE(report.errors.empty());
        EXPECT_THAT(report.errors.back().message, ::testing::HasSubstr(c.message));
    }
}

}  // namespace
