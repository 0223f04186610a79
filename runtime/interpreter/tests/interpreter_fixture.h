#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/testing/message_recording_test.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/show_picture.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/waited_media.h"
#include "runtime/transitions/transition_clock.h"
#include "script/error_report.h"

// A clock that moves only when waited on; it adds up the time waited.
class FakeClock : public transitions::TransitionClock {
public:
    std::chrono::nanoseconds Now() override { return now; }
    void WaitUntil(std::chrono::nanoseconds when) override {
        if (when > now) now = when;
    }
    long long WaitedMs() const { return std::chrono::duration_cast<std::chrono::milliseconds>(now).count(); }
    std::chrono::nanoseconds now{0};
};

// Records the first error and abandons the run, as the runtime's own report does.
class AbandoningReport : public ErrorReport {
public:
    Outcome Report(const ScriptDiagnostic& diagnostic) override {
        errors.push_back(diagnostic);
        return Outcome::Abandon;
    }
    std::vector<ScriptDiagnostic> errors;
};

// A media item whose playing the test decides.
struct FakeMedia : WaitedMedia {
    bool IsPlaying() const override { return playing; }
    bool IsOver() const override { return over; }
    bool playing = false;
    bool over = false;
};

// The view offscreen: a 64 × 48 surface, and a log of what the interpreter asked of it. Scenes put
// on the screen are logged with the names on the display list at that moment.
class RecordingView : public ViewPort {
public:
    RecordingView() : dc_(gdi::CreateWindowDC(surface_)) {}

    gdi::RECT ClientArea() const override { return surface_.ClientRect(); }
    gdi::POINT ClientOrigin() const override { return {100, 50}; }
    gdi::DC& ClientDC() override { return *dc_; }
    void ShowScene(const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                   int32_t timing) override {
        std::string entry = "show";
        for (const CVRect* object : doc->run_.displayList) entry += " " + object->Name();
        if (effect != 132) {
            entry += " effect " + std::to_string(effect) + " at " + std::to_string(area.left) + "," +
                     std::to_string(area.top) + "," + std::to_string(area.right) + "," +
                     std::to_string(area.bottom);
        }
        log.push_back(entry);
        ShowPicture(*dc_, picture, effect, area, timing, nullptr);
    }
    void Invalidate(const gdi::RECT& area) override {
        log.push_back("invalidate " + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                      std::to_string(area.right) + "," + std::to_string(area.bottom));
    }
    void StartPollTimer() override { timerOn = true; }
    void StopPollTimer() override { timerOn = false; }
    void SetSkipNextPaint(bool skip) override { skipNextPaint = skip; }
    void SendCommand(int command) override {
        if (command == kCommandDeferredAction) interpreter->ExecuteAction();
    }
    bool ConfirmExit() override {
        log.push_back("exit dialog");
        return confirmExit;
    }
    void RequestClose() override { log.push_back("close"); }
    void PlayClickSound(const std::string& path) override { log.push_back("click sound " + path); }
    void SetWaitCursor(bool on) override { log.push_back(on ? "wait cursor" : "arrow cursor"); }
    PointerControl* Pointer() override { return nullptr; }
    bool KeepResponsive() override {
        ++responsiveCalls;
        return closeAfter >= 0 && responsiveCalls >= closeAfter;
    }
    void ScheduleResume() override { resumeScheduled = true; }

    gdi::Surface& Surface() { return surface_; }

    // --- Added for the media objects: the widget the view offers them, none by default ---
    QWidget* Widget() override { return widget; }
    QWidget* widget = nullptr;

    CVistrelDoc* doc = nullptr;
    Interpreter* interpreter = nullptr;
    std::vector<std::string> log;
    bool timerOn = false;
    bool skipNextPaint = false;
    bool confirmExit = true;
    int responsiveCalls = 0;
    int closeAfter = -1;  // KeepResponsive reports a close request from this call on
    bool resumeScheduled = false;

private:
    gdi::Surface surface_{64, 48};
    gdi::DCPtr dc_;
};

// A script loaded into a document with an interpreter on the recording view. Objects drawn at once
// (DrawNow) are logged as "draw NAME" with " effect" when their EFFECT plays; random picks as
// "pick NAME".
class InterpreterFixture : public MessageRecordingTest {
protected:
    void Load(const std::string& script) {
        doc = std::make_unique<CVistrelDoc>();
        interpreter = std::make_unique<Interpreter>(*doc, view, nullptr, clock);
        view.doc = doc.get();
        view.interpreter = interpreter.get();
        DrawingHooks hooks;
        hooks.pickRandomImage = [this](CVButton& button, const std::string&) {
            view.log.push_back("pick " + button.Name());
        };
        hooks.drawWithEffect = [this](CVButton& button, gdi::DC&, bool effect) {
            view.log.push_back("draw " + button.Name() + (effect ? " effect" : ""));
        };
        interpreter->SetDrawingHooks(std::move(hooks));
        doc->Reader().SetErrorReport(&report);
        doc->Reader().OpenScriptText(script);
        ASSERT_TRUE(doc->ParseScript());
    }

    // The view's start: the presentation, then the run loop.
    void Start() {
        interpreter->StartPresentation();
        interpreter->ContinuePlayback();
    }

    // Runs f, which must abandon the run with a script error; returns the error's message.
    template <class F>
    std::string ErrorOf(F f) {
        try {
            f();
        } catch (const ScriptAbandoned& abandoned) {
            return abandoned.diagnostic.message;
        }
        ADD_FAILURE() << "no script error";
        return "";
    }

    // Ticks of timer 124 while it runs, at most n.
    void Tick(int n = 1) {
        for (int i = 0; i < n && view.timerOn; ++i) interpreter->PollWaitedMedia();
    }

    std::string Names() const {
        std::string names;
        for (const CVRect* object : doc->run_.displayList)
            names += (names.empty() ? "" : " ") + object->Name();
        return names;
    }

    CVButton& Button(const std::string& name) { return *static_cast<CVButton*>(doc->FindObject(name)); }

    // Takes what the view logged so far.
    std::vector<std::string> TakeLog() { return std::exchange(view.log, {}); }

    FakeClock clock;
    RecordingView view;
    AbandoningReport report;
    std::unique_ptr<CVistrelDoc> doc;
    std::unique_ptr<Interpreter> interpreter;
};

// A script of frame "f" (not "base") holding the declarations, with the command section given.
inline std::string Script(const std::string& declarations, const std::string& commands,
                          const std::string& header = "<APP NAME = \"t\">") {
    return header + "\n<LEARN>\n<FRAME NAME = \"f\" POSITION = 8, 4 SIZE = 40, 30>\n" + declarations +
           "\n</FRAME>\n</LEARN>\n<DO>\n" + commands + "\n</DO>\n";
}
