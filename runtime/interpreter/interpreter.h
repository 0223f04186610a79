#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/device_context.h"
#include "runtime/interpreter/drawing_hooks.h"
#include "runtime/interpreter/presentation_host.h"
#include "runtime/transitions/transition_clock.h"

class CVButton;
class CVistrelDoc;
class CVRect;
class CVSound;
#include "runtime/drawing/image_cache.h"
struct RunState;
class ViewPort;
class WaitedMedia;

// Why a scene's command list stopped.
enum class StopKind {
    Wait,      // WAIT or END: the scene is complete
    Continue,  // a media item that must finish first
    Pause,     // PAUSE, or CLICK in automatic mode on a button without a DoScene action
    DoScene,   // DoScene: the named scene runs next
};

// What started a button's Perform.
enum class Trigger { RollLeave = 0, RollEnter = 1, Click = 2 };

// The command interpreter: runs the scenes' command lists from the document's token list, keeps
// the display list, composes scenes and shows them on the view, and executes the actions that
// buttons feed back. It also holds the view's run loop (ContinuePlayback and the media poll).
//
// Call order, as the view uses it: StartPresentation, then ContinuePlayback once the document is
// loaded; afterwards timer 124 calls PollWaitedMedia, command 1345 calls ExecuteAction, the mouse
// calls Press, RollEnter and RollLeave (through the buttons' host), and ScheduleResume's callback
// calls ResumeChain. While a busy wait lets the window breathe (Busy() is true) these entries do
// nothing, so no script code runs inside another.
//
// A script error (an unknown name, a misplaced token) throws ScriptAbandoned out of whichever
// entry ran into it, whatever the reader's report answered; the view then ends the program.
class Interpreter {
public:
    // Sets itself up as the host of every object the document creates from now on. Pictures go into
    // images, or into a cache of its own (resolving names through the document) when that is null.
    // REQUIRES: doc, view, clock and images outlive the interpreter. The document is not yet loaded.
    Interpreter(CVistrelDoc& doc, ViewPort& view, ImageCache* images,
                transitions::TransitionClock& clock = transitions::SteadyTransitionClock());
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    void SetDrawingHooks(DrawingHooks hooks) { hooks_ = std::move(hooks); }
    ObjectHost& Host() { return host_; }

    // --- the document's side ---
    // Preloads (PRELOAD), makes the white blank background of the client size and runs the start
    // scene.
    void StartPresentation();
    void RunScene(const std::string& name);
    StopKind RunCommands(int32_t frameIndex);
    // The deferred action: the run state's deferred command and argument, undone when the undo
    // flag is set.
    void ExecuteAction();
    void KillByName(const std::string& name);
    // DoHalt, DoRewind, DoAnim or DoVideo on an animation or sound.
    void ControlMedia(const std::string& name, int32_t kind);
    void ClearFrame(int32_t frameIndex);
    void StartFrame(int32_t frameIndex);
    void FinishWaitedMedia();
    // Draws the display list over the blank background into the composite and puts it on the
    // view: whole and plainly with NONE, else with the effect's transition over area.
    void ComposeScene(int32_t effect, const gdi::RECT& area);
    // Draws an object at once on the view (with its EFFECT); random picks its picture first.
    void DrawNow(CVRect& object, bool random);

    // --- the view's side ---
    // The run loop: runs pending scenes until something is waited for or nothing is pending.
    void ContinuePlayback();
    // The scene waits for item (null: a pause) until the poll sees it end.
    void WaitForMedia(WaitedMedia* item);
    // Timer 124's tick.
    void PollWaitedMedia();
    // Goes on with a chain of scenes that returned to the event loop (see ContinuePlayback).
    void ResumeChain();
    // The asynchronous sound whose end is followed, and how it plays.
    void SetNotifySound(CVSound* sound, WaitedMedia* playing);
    CVSound* NotifySound() const { return notifySound_; }
    // --- Added for the media objects ---
    // The end notice of a media item (an MCI completion code): a successful end of the followed
    // sound plays it again when it loops, and otherwise takes it off the display list once it has
    // stopped playing. Other codes are ignored.
    void OnMediaNotify(int code);

    // --- the buttons' side ---
    // A click: pauseMs 0 for the user's, 1 for an automatic one; silent for a group release.
    void Press(CVButton& button, int32_t pauseMs, bool silent);
    void RollEnter(CVButton& button);
    void RollLeave(CVButton& button);
    void Perform(CVButton& button, int32_t kind, const std::string& argument, Trigger trigger);

    // A busy wait is letting the window breathe; no entry runs script code meanwhile.
    bool Busy() const { return busy_; }
    // The window is closing: nothing more runs.
    bool Closing() const { return closing_; }
    // The media item waited for; null for none (or a pause).
    WaitedMedia* WaitedItem() const { return waited_; }
    // The off-screen picture of the last composed scene; null before StartPresentation.
    const gdi::HBITMAP& Composite() const { return composite_; }
    CVButton* RolledOver() const { return rolled_; }

    // Scene runs in a row after which the run loop returns to the event loop before going on.
    static constexpr int kChainLimit = 100;

private:
    RunState& Run();
    // The object of that name; a script error when there is none.
    CVRect& Lookup(const std::string& name);
    // "(" identifier ")" after a command keyword; returns the identifier.
    std::string ReadName();
    void ReadModifiers(CVRect& object);
    std::optional<StopKind> ShowCommand(int32_t command, int32_t frameIndex);
    // The rectangle a frame takes on the view: the client area for the frame named "base".
    gdi::RECT FrameArea(const CVRect& frame) const;
    void DrawButton(CVButton& button);
    void PlayClickSound(const CVButton& button);
    void ReleaseGroup(const CVButton& pressed);
    // Waits ms milliseconds; now and then lets the window notice a close request.
    void BusyWait(int32_t ms);
    // Removes the display-list entry at index when it is still entry; index 0 stays.
    void RemoveEntry(size_t index, const CVRect* entry);

    CVistrelDoc& doc_;
    ViewPort& view_;
    transitions::TransitionClock& clock_;
    std::unique_ptr<ImageCache> ownImages_;  // when no cache was given
    PresentationHost host_;
    DrawingHooks hooks_;

    gdi::HBITMAP blank_;
    gdi::HBITMAP composite_;
    gdi::DCPtr blankDC_;
    gdi::DCPtr compositeDC_;

    // View-side values: the waited item, whether a wait (or pause) is armed, the poll's phase,
    // the followed sound.
    WaitedMedia* waited_ = nullptr;
    bool waitArmed_ = false;
    int pollPhase_ = 1;
    CVSound* notifySound_ = nullptr;
    WaitedMedia* notifyPlaying_ = nullptr;

    CVButton* rolled_ = nullptr;
    bool busy_ = false;
    bool closing_ = false;
    // Scene runs since the event loop last had its turn, how deep the run loop is nested (an
    // automatic click runs the next scene inside the click), and whether a resume is scheduled.
    int chainRuns_ = 0;
    int loopDepth_ = 0;
    bool chainScheduled_ = false;
};
