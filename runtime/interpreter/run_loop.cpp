// The start of a presentation, the run loop that decides what happens after each stop, the media
// poll of timer 124 and the busy wait.
#include <algorithm>
#include <chrono>

#include "platform/gdi/gdi.h"
#include "platform/system/memory_load.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/waited_media.h"

namespace {

// Preloading stops at this system memory load, leaving room for the presentation itself.
constexpr int kPreloadMemoryLimit = 87;
// A busy wait lets the window notice a close request this often.
constexpr std::chrono::milliseconds kBusySlice{50};

// Nesting depth of the run loop; when the outermost loop returns, the event loop has its turn.
class DepthScope {
public:
    DepthScope(int& depth, int& runs) : depth_(depth), runs_(runs) { ++depth_; }
    ~DepthScope() {
        if (--depth_ == 0) runs_ = 0;
    }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
    int& runs_;
};

}  // namespace

Interpreter::Interpreter(CVistrelDoc& doc, ViewPort& view, ImageCache* images,
                         transitions::TransitionClock& clock)
    : doc_(doc),
      view_(view),
      clock_(clock),
      ownImages_(images ? nullptr : std::make_unique<ImageCache>([&doc](const std::string& name) {
          return doc.ResolveMediaFile(name);
      })),
      host_(doc, view, *this, images ? images : ownImages_.get()) {
    doc_.SetObjectHost(&host_);
}

RunState& Interpreter::Run() { return doc_.run_; }

void Interpreter::StartPresentation() {
    if (Run().preload) {
        view_.SetWaitCursor(true);
        for (CVRect* object : doc_.Objects()) {
            if (SystemMemoryLoadPercent() >= kPreloadMemoryLimit) break;
            object->Preload();
        }
        view_.SetWaitCursor(false);
    }

    const gdi::RECT client = view_.ClientArea();
    // A window that has no size yet still gets a picture to compose into.
    const int width = std::max(client.Width(), 1);
    const int height = std::max(client.Height(), 1);
    blank_ = gdi::CreateBitmap(width, height, 32);
    composite_ = gdi::CreateBitmap(width, height, 32);
    if (blank_ && composite_) {
        blankDC_ = gdi::CreateCompatibleDC(nullptr);
        blankDC_->SelectBitmap(blank_);
        gdi::PatBlt(*blankDC_, 0, 0, width, height, gdi::WHITENESS);
        compositeDC_ = gdi::CreateCompatibleDC(nullptr);
        compositeDC_->SelectBitmap(composite_);
    } else {
        blank_.reset();
        composite_.reset();
    }

    CScriptReader& reader = doc_.Reader();
    if (doc_.startToken_ < 0) return;  // no scene marker: nothing to run
    const CToken* start = reader.Seek(doc_.startToken_);
    if (start) RunScene(std::string(start->text));
}

void Interpreter::ContinuePlayback() {
    if (busy_) return;
    chainScheduled_ = false;
    DepthScope depth(loopDepth_, chainRuns_);
    RunState& run = Run();
    while (!waitArmed_ && !closing_) {
        if (run.pendingClick) {
            // Taken before the press: the click may run further scenes that leave a click of
            // their own pending.
            CVButton* click = run.pendingClick;
            run.pendingClick = nullptr;
            if (run.automatic) Press(*click, 1, false);
            // The list that stopped for the click goes on after it; leaving it pending would
            // stall an automatic presentation at its first click on a button without DoScene.
            if (run.pendingScene.empty()) return;
            continue;
        }
        if (run.pendingScene.empty()) {
            FinishWaitedMedia();
            return;
        }
        // Scenes that jump to each other without ever stopping would keep the event loop from
        // ever running: the window could neither repaint nor close. After a long chain the loop
        // returns and goes on from the event loop, in the same order.
        if (chainRuns_ >= kChainLimit) {
            chainScheduled_ = true;
            view_.ScheduleResume();
            return;
        }
        ++chainRuns_;
        const std::string scene = run.pendingScene;  // RunScene empties the pending name
        RunScene(scene);
    }
}

void Interpreter::ResumeChain() {
    if (!chainScheduled_) return;
    if (busy_) {
        view_.ScheduleResume();
        return;
    }
    ContinuePlayback();
}

void Interpreter::WaitForMedia(WaitedMedia* item) {
    waited_ = item;
    waitArmed_ = true;
    view_.StartPollTimer();
}

void Interpreter::PollWaitedMedia() {
    if (busy_) return;
    if (pollPhase_ == 1) {
        // An item already over counts as seen: a very short sound may end before the first tick.
        if (!waited_ || waited_->IsPlaying() || waited_->IsOver()) pollPhase_ = 2;
        return;
    }
    if (waited_ && waited_->IsPlaying()) {
        view_.SetSkipNextPaint(false);
        return;
    }
    view_.StopPollTimer();
    waited_ = nullptr;
    waitArmed_ = false;
    pollPhase_ = 1;
    ContinuePlayback();
}

void Interpreter::SetNotifySound(CVSound* sound, WaitedMedia* playing) {
    notifySound_ = sound;
    notifyPlaying_ = sound ? playing : nullptr;
}

void Interpreter::BusyWait(int32_t ms) {
    if (closing_ || ms <= 0) return;
    const std::chrono::nanoseconds end = clock_.Now() + std::chrono::milliseconds(ms);
    busy_ = true;
    for (;;) {
        const std::chrono::nanoseconds now = clock_.Now();
        if (now >= end) break;
        clock_.WaitUntil(std::min<std::chrono::nanoseconds>(end, now + kBusySlice));
        if (clock_.Now() < end && view_.KeepResponsive()) {
            closing_ = true;
            break;
        }
    }
    busy_ = false;
}
