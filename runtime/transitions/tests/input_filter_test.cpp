// The view's input during a transition: presses end it, all input is kept from the view, the
// rest of the program carries on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/gdi/surface.h"
#include "runtime/transitions/dc_transition_target.h"
#include "runtime/transitions/start_transition.h"
#include "runtime/transitions/tests/pattern_fixture.h"
#include "runtime/transitions/transition_input_filter.h"
#include "script/token_kind.h"

namespace transitions {
namespace {

class CountingObject : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* e) override {
        ++received;
        return QObject::event(e);
    }
    int received = 0;
};

class TransitionInputFilterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "runtime_transitions_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }

    static std::unique_ptr<QEvent> Key(QEvent::Type type) {
        return std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier);
    }
    static std::unique_ptr<QEvent> Mouse(QEvent::Type type, Qt::MouseButton button) {
        return std::make_unique<QMouseEvent>(type, QPointF(5, 5), QPointF(5, 5), button, button,
                                             Qt::NoModifier);
    }

    // Building `inside` with `view` as its parent sends `view` a ChildAdded event, so the counter
    // is zeroed here and every test can start from `view.received == 0`.
    TransitionInputFilterTest() { view.received = 0; }  // forget the ChildAdded of inside

    // `view` tops a parent chain with `inside` below it, so a filter built from either one takes
    // `view` as its window. `elsewhere` has no parent, so it lies outside the presentation.
    CountingObject view;
    // Owned by `view` through the QObject parent, so the fixture never deletes it.
    CountingObject* inside = new CountingObject(&view);
    CountingObject elsewhere;

private:
    static std::unique_ptr<QGuiApplication> app_;
};

std::unique_ptr<QGuiApplication> TransitionInputFilterTest::app_;

// Every event in the table is input, so none may reach either target. Only key presses and left,
// right or middle presses and double clicks count as presses. The back-button press is kept from
// the view but does not end the transition.
TEST_F(TransitionInputFilterTest, PressesEndTheTransitionAndNeverReachTheView) {
    struct Case {
        const char* name;
        std::unique_ptr<QEvent> event;
        bool abort;
    };
    Case cases[] = {
        {"key press", Key(QEvent::KeyPress), true},
        {"left press", Mouse(QEvent::MouseButtonPress, Qt::LeftButton), true},
        {"right press", Mouse(QEvent::MouseButtonPress, Qt::RightButton), true},
        {"middle press", Mouse(QEvent::MouseButtonPress, Qt::MiddleButton), true},
        {"double click", Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton), true},
        {"back button", Mouse(QEvent::MouseButtonPress, Qt::BackButton), false},
        {"release", Mouse(QEvent::MouseButtonRelease, Qt::LeftButton), false},
        {"move", Mouse(QEvent::MouseMove, Qt::NoButton), false},
        {"key release", Key(QEvent::KeyRelease), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh filter per target keeps a press seen on `view` from leaking into the check on
        // `inside`.
        for (CountingObject* target : {&view, inside}) {
            TransitionInputFilter filter(&view);
            const int before = target->received;
            // `sendEvent` runs the application's event filters synchronously, before the target's
            // `event()`. The test then reuses `c.event` for the second target.
            QCoreApplication::sendEvent(target, c.event.get());
            EXPECT_EQ(target->received, before);
            EXPECT_EQ(filter.PressSeen(), c.abort);
        }
    }
}

// `elsewhere` is outside the window, so its key press passes. The timer event sent to `view` is
// not input and arrives outside a poll, so it passes as well.
TEST_F(TransitionInputFilterTest, OtherObjectsAndNonInputEventsCarryOn) {
    TransitionInputFilter filter(&view);
    auto key = Key(QEvent::KeyPress);
    QCoreApplication::sendEvent(&elsewhere, key.get());
    EXPECT_EQ(elsewhere.received, 1);
    QTimerEvent timer(1);
    QCoreApplication::sendEvent(&view, &timer);
    EXPECT_EQ(view.received, 1);
    EXPECT_FALSE(filter.PressSeen());
}

// Posted events reach the filter only inside `PollAbort`. The first poll pumps at once, since its
// interval clock has not started yet. There the mouse move to `view` is swallowed without counting
// as a press, and the key press for `elsewhere` is delivered.
TEST_F(TransitionInputFilterTest, PollLetsQueuedEventsThroughAndReportsAPress) {
    TransitionInputFilter filter(&view);
    QCoreApplication::postEvent(&view, Mouse(QEvent::MouseMove, Qt::NoButton).release());
    QCoreApplication::postEvent(&elsewhere, Key(QEvent::KeyPress).release());
    EXPECT_FALSE(filter.PollAbort());
    EXPECT_EQ(elsewhere.received, 1);
    EXPECT_EQ(view.received, 0);

    QCoreApplication::postEvent(&view, Key(QEvent::KeyPress).release());
    bool aborted = false;
    // The poll lets events through at most once a millisecond.
    for (int i = 0; i < 100000 && !aborted; ++i) aborted = filter.PollAbort();
    // The loop bound only keeps the test from hanging. Polls made within a millisecond of the
    // previous pump return the stored flag without running the event loop.
    EXPECT_TRUE(aborted);
    EXPECT_EQ(view.received, 0);
}

// Polls the way a transition does, for a while of real time.
void PollFor(TransitionInputFilter& filter, std::chrono::milliseconds span) {
    // A busy wait on the steady clock. With one pump per millisecond, 20 ms yields many rounds,
    // hence the `EventRounds() > 1` check below.
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) filter.PollAbort();
}

// The QTimer has no parent, so the filter lets its events through. `ticks` staying at 0 rests on
// the poll's event-loop flags holding timers back. The posted User and UpdateRequest events for
// `view` are held while the filter lives.
TEST_F(TransitionInputFilterTest, NothingOfThePresentationRunsWhileInputIsLetIn) {
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    // Held in an optional so that `reset()` can end the filter mid-test. Built from `inside`, its
    // window is still `view`.
    std::optional<TransitionInputFilter> filter(std::in_place, inside);
    // Work posted to the presentation: an event of its own and an update request.
    QCoreApplication::postEvent(&view, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&view, new QEvent(QEvent::UpdateRequest));
    QCoreApplication::postEvent(&elsewhere, new QEvent(QEvent::User));
    PollFor(*filter, std::chrono::milliseconds(20));
    EXPECT_GT(filter->EventRounds(), 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(view.received, 0);
    EXPECT_EQ(elsewhere.received, 1);

    // The destructor removes the filter and reposts both held events. `processEvents` then
    // delivers them and lets the timer fire.
    filter.reset();
    QCoreApplication::processEvents();
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(view.received, 2);  // held work arrives after the transition
}

// The window found from `inside` is `view` itself, so the key sent there is inside the
// presentation. It is swallowed and marks a press.
TEST_F(TransitionInputFilterTest, AKeyPressForTheWindowAbortsAsWell) {
    // The view is inside; the key goes to the window around it, which has the focus.
    TransitionInputFilter filter(inside);
    auto key = Key(QEvent::KeyPress);
    QCoreApplication::sendEvent(&view, key.get());
    EXPECT_TRUE(filter.PressSeen());
    EXPECT_EQ(view.received, 0);
}

// Gives the caller's picture handle another picture at the first poll, as a handler that sets a
// new scene picture would.
class ReplacingTarget final : public TransitionTarget {
public:
    // Drawing and presenting are delegated to a DCTransitionTarget on the same DC. Only the poll
    // is replaced.
    ReplacingTarget(gdi::DC& dc, gdi::HBITMAP& handle) : draw_(dc), handle_(handle) {}
    bool CopyBlock(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width,
                   int height) override {
        return draw_.CopyBlock(source, srcX, srcY, dstX, dstY, width, height);
    }
    void Present() override { draw_.Present(); }
    bool PollAbort() override {
        // This runs at every poll, each time pointing the caller's handle at a fresh 4 × 4 bitmap.
        // The poll never asks to abort.
        handle_ = gdi::CreateBitmap(4, 4, 32);
        return false;
    }

private:
    DCTransitionTarget draw_;
    gdi::HBITMAP& handle_;
};

// `expected` is built the same way as the scene picture, because `scenePicture` itself is
// overwritten during the run. The front buffer must still show the full 20 × 16 numbered picture.
TEST_F(TransitionInputFilterTest, ThePictureLivesUntilTheTransitionEnds) {
    gdi::Surface surface(20, 16);
    gdi::DCPtr dc = gdi::CreateWindowDC(surface);
    gdi::HBITMAP scenePicture = testing::MakeNumberedPicture(20, 16);
    const gdi::HBITMAP expected = testing::MakeNumberedPicture(20, 16);
    ReplacingTarget target(*dc, scenePicture);
    testing::FakeClock clock;
    EXPECT_EQ(StartTransition(target, scenePicture, Kind::FastWipeRight, 0, 0, 0, 0, -1, -1, 20,
                              testing::UnpacedOn(clock)),
              kTransitionOk);
    const gdi::Bitmap& front = *surface.FrontBuffer();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(front.GetPixel(x, y), expected->GetPixel(x, y)) << x << "," << y;
}

TEST_F(TransitionInputFilterTest, InputReachesTheViewAgainAfterTheTransition) {
    { TransitionInputFilter filter(&view); }
    auto key = Key(QEvent::KeyPress);
    QCoreApplication::sendEvent(&view, key.get());
    EXPECT_EQ(view.received, 1);
}

// Grows the window when its posted event comes through, as a resize during a transition would.
class Resizer : public QObject {
public:
    // Resizer has no parent, so its posted User event is outside the presentation. That event is
    // delivered during a poll rather than held.
    explicit Resizer(gdi::Surface& surface) : surface_(surface) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        surface_.Resize(40, 30);
        return true;
    }

private:
    gdi::Surface& surface_;
};

// Both posted events are handled in the first poll. The resize grows the surface to 40 × 30, and
// the key press is swallowed and marks a press, so the run returns kErrAborted. The front buffer
// is then 40 wide, and its top-left 20 × 16 must still hold the picture.
TEST_F(TransitionInputFilterTest, ViewTargetEndsOnAPressAndFollowsANewFrontBuffer) {
    gdi::Surface surface(20, 16);
    gdi::DCPtr dc = gdi::CreateWindowDC(surface);
    Resizer resizer(surface);
    const gdi::HBITMAP picture = testing::MakeNumberedPicture(20, 16);
    TransitionInputFilter filter(&view);
    // The target is handed the filter, and the aborted result shows that its polls see the
    // filter's press.
    DCTransitionTarget target(*dc, &filter);
    QCoreApplication::postEvent(&resizer, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&view, Key(QEvent::KeyPress).release());
    testing::FakeClock clock;
    EXPECT_EQ(StartTransition(target, picture, Kind::FastDissolve, 0, 0, 0, 0, -1, -1, 20,
                              testing::UnpacedOn(clock)),
              kErrAborted);
    EXPECT_EQ(view.received, 0);
    const gdi::Bitmap& front = *surface.FrontBuffer();
    ASSERT_EQ(front.Width(), 40);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(front.GetPixel(x, y), picture->GetPixel(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace transitions
