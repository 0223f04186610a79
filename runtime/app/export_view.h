#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/surface.h"
#include "runtime/document/base_frame_placement.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/transitions/transition_clock.h"

class Interpreter;

// A clock for runs that nobody watches: every wait is over at once, and the time it would have
// taken is only counted.
class InstantClock : public transitions::TransitionClock {
public:
    std::chrono::nanoseconds Now() override { return now_; }
    void WaitUntil(std::chrono::nanoseconds when) override {
        if (when > now_) now_ = when;
    }

private:
    std::chrono::nanoseconds now_{0};
};

// The view of a headless export: no window, a front buffer of the base frame's size (640 × 480
// without one), scenes put on it without their transitions, no sound, no pointer and no dialog (an
// exit is not confirmed, so the export goes on). Each composed screen is handed to the picture
// handler with the scene that is running.
class ExportView : public ViewPort, public WindowPlacer {
public:
    ExportView();

    // REQUIRES: set before the presentation starts; the interpreter outlives the view's use.
    void SetInterpreter(Interpreter* interpreter) { interpreter_ = interpreter; }
    // Called with the running scene and the front buffer after each composed screen.
    void SetPictureHandler(std::function<void(const std::string&, const gdi::HBITMAP&)> handler) {
        pictureHandler_ = std::move(handler);
    }
    // Called when a scene's list starts, with the scene that ran before it ("" for none).
    void SetSceneHandler(std::function<void(const std::string& from, const std::string& to)> handler) {
        sceneHandler_ = std::move(handler);
    }
    // A new visit: the next scene comes from nowhere.
    void ForgetScene() { scene_.clear(); }

    bool PollRunning() const { return pollRunning_; }
    // A resume was scheduled; taking it clears it.
    bool TakeResume() { return std::exchange(resumeScheduled_, false); }

    // --- WindowPlacer: the front buffer takes the base frame's size ---
    gdi::SIZE ScreenSize() const override { return {}; }
    gdi::SIZE DesktopSize() const override { return {}; }
    void Place(const BaseFramePlacement& placement) override;

    // --- ViewPort ---
    gdi::RECT ClientArea() const override { return surface_.ClientRect(); }
    gdi::POINT ClientOrigin() const override { return {}; }
    gdi::DC& ClientDC() override { return *dc_; }
    void ShowScene(const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                   int32_t timing) override;
    void Invalidate(const gdi::RECT&) override {}
    void StartPollTimer() override { pollRunning_ = true; }
    void StopPollTimer() override { pollRunning_ = false; }
    void SetSkipNextPaint(bool) override {}
    void SendCommand(int command) override;
    bool ConfirmExit() override { return false; }
    void RequestClose() override {}
    void PlayClickSound(const std::string&) override {}
    void SetWaitCursor(bool) override {}
    PointerControl* Pointer() override { return nullptr; }
    bool KeepResponsive() override { return false; }
    void ScheduleResume() override { resumeScheduled_ = true; }
    void SceneStarted(const std::string& name) override;

private:
    gdi::Surface surface_{640, 480};
    gdi::DCPtr dc_;
    Interpreter* interpreter_ = nullptr;
    std::function<void(const std::string&, const gdi::HBITMAP&)> pictureHandler_;
    std::function<void(const std::string&, const std::string&)> sceneHandler_;
    std::string scene_;
    bool pollRunning_ = false;
    bool resumeScheduled_ = false;
};
