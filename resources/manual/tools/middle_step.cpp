/*
 * Renders the halfway frame of a screen transition by running the transition engine twice against
 * an in-memory picture and a clock that never waits. The first run counts the engine's abort polls
 * up to its end. The second run starts from the old screen again and stops at half that count, so
 * the picture keeps the blocks of the new screen that had been copied by then.
 */
#include "resources/manual/tools/middle_step.h"

#include <QPainter>

#include "runtime/transitions/effect_table.h"
#include "runtime/transitions/transition_engine.h"
#include "runtime/transitions/transition_settings.h"

namespace {

// Copies blocks into a picture and ends the transition at the chosen step.
class PictureTarget final : public transitions::TransitionTarget {
public:
    PictureTarget(QImage picture, int stopAtStep) : picture_(std::move(picture)), stopAtStep_(stopAtStep) {}

    bool CopyBlock(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width,
                   int height) override {
        QPainter painter(&picture_);
        painter.drawImage(dstX, dstY, source.Image(), srcX, srcY, width, height);
        return true;
    }
    void Present() override {}
    // Each poll counts one step; with stopAtStep at -1 the count never matches, so the transition
    // runs to its end.
    bool PollAbort() override { return ++steps_ == stopAtStep_; }

    const QImage& Picture() const { return picture_; }
    int Steps() const { return steps_; }

private:
    QImage picture_;
    int stopAtStep_;
    int steps_ = 0;
};

// A clock that never waits: the picture depends only on the steps.
class InstantClock final : public transitions::TransitionClock {
public:
    std::chrono::nanoseconds Now() override { return now_; }
    // Jumps straight to the requested time and never moves backwards, so the engine's pacing waits
    // cost nothing.
    void WaitUntil(std::chrono::nanoseconds when) override { now_ = std::max(now_, when); }

private:
    std::chrono::nanoseconds now_{0};
};

int Run(const gdi::HBITMAP& picture, const transitions::TransitionRecord& record, PictureTarget& target) {
    InstantClock clock;
    transitions::TransitionPacing pacing;
    pacing.clock = &clock;
    return transitions::RunTransitionEngine(picture, 0, 0, -1, -1, target, 0, 0, record, pacing);
}

}  // namespace

QImage MiddleStepPicture(const QImage& oldScreen, const QImage& newScreen, std::int32_t effect) {
    if (oldScreen.size() != newScreen.size() || oldScreen.isNull()) return {};
    auto record = transitions::MakeTransitionRecord(effect, transitions::kDefaultTransitionTiming);
    if (!record) return {};
    // Without its delay a step is one abort poll, so the polls count the steps.
    record->delay = 0;
    record->abortFilter = transitions::kAbortOnPress;
    const gdi::HBITMAP picture = gdi::CreateBitmapFromImage(newScreen);
    const QImage start = oldScreen.convertToFormat(QImage::Format_RGB32);

    PictureTarget counter(start, -1);
    if (Run(picture, *record, counter) != transitions::kTransitionOk) return {};
    // At least one step, so a very short effect still stops early; 40 polls in the first run stop
    // the second run at its 20th poll.
    PictureTarget half(start, std::max(1, counter.Steps() / 2));
    // The result is not checked, because this run is meant to be cut short; the picture holds
    // whatever had been copied by then.
    Run(picture, *record, half);
    return half.Picture();
}
