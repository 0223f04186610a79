#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_types.h"

class PointerControl;
class QWidget;
namespace gdi {
class DC;
}

// The view's command that runs the deferred action (a button's Perform sends it).
inline constexpr int kCommandDeferredAction = 1345;
// The view's timer that polls a waited media item or a pause, every millisecond.
inline constexpr int kPollTimerId = 124;

// What the interpreter needs of the presentation's view. The window implements it with its widget;
// tests implement it offscreen on a gdi::Surface and record the calls.
class ViewPort {
public:
    virtual ~ViewPort() = default;

    // The client area in client coordinates: (0, 0) to its size.
    virtual gdi::RECT ClientArea() const = 0;
    // Where the client area's top-left corner is on the screen.
    virtual gdi::POINT ClientOrigin() const = 0;
    // A device context on the client area; what is drawn on it shows at once.
    virtual gdi::DC& ClientDC() = 0;
    // Puts a composed scene on the client area: ShowPicture (show_picture.h) on the client DC,
    // with the filter that lets a key or button press end the transition where input arrives.
    virtual void ShowScene(const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                           int32_t timing) = 0;
    // The area is to be repainted (erased first) when the event loop next gets its turn.
    virtual void Invalidate(const gdi::RECT& area) = 0;

    // Timer 124 with a 1 ms period, whose ticks call the interpreter's PollWaitedMedia.
    virtual void StartPollTimer() = 0;
    virtual void StopPollTimer() = 0;
    // The next paint request draws nothing.
    virtual void SetSkipNextPaint(bool skip) = 0;

    // Sends a view command; kCommandDeferredAction calls the interpreter's ExecuteAction (file
    // errors of the action are dropped there).
    virtual void SendCommand(int command) = 0;
    // The exit dialog ("Exit the program?"); true when the author confirmed.
    virtual bool ConfirmExit() = 0;
    // Asks the main window to close once the event loop gets its turn.
    virtual void RequestClose() = 0;
    // Plays a button's click sound without waiting for it.
    virtual void PlayClickSound(const std::string& path) = 0;
    // The wait cursor while pictures are preloaded.
    virtual void SetWaitCursor(bool on) = 0;
    // The pointer that an automatic click glides; null where there is none.
    virtual PointerControl* Pointer() = 0;

    // Called now and then during a long busy wait: lets the window repaint and notice a close
    // request, while no input, timer or other work reaches the presentation. True once the window
    // is to close.
    virtual bool KeepResponsive() = 0;
    // Calls the interpreter's ResumeChain once the event loop has had its turn.
    virtual void ScheduleResume() = 0;

    // --- Added for the media objects ---
    // The view's widget, which media windows belong to; null (the default) for headless views.
    virtual QWidget* Widget() { return nullptr; }

    // --- Added for the headless export ---
    // A scene's command list starts (not when a stopped list goes on). The window ignores it.
    virtual void SceneStarted(const std::string& /*name*/) {}
};
