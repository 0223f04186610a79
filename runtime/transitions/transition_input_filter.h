#pragma once

// The presentation's events during a transition. While one of these lives, input for the view's
// window (the view, its top-level window or anything inside them) is kept from it: a key press or
// a left, right or middle button press marks the transition to be ended, everything else (pointer
// movements, releases, wheel, other buttons) is dropped. Nothing else of the presentation runs
// while the filter lets input in: timers and socket notifiers wait, a timer tick that still
// reaches the window is lost, and work posted to the window (media notices, update requests,
// events of its own) is held and posted again, in order, when the filter goes. Work that cannot
// be copied (queued calls) is delivered, since dropping it would lose it; the presentation posts
// its own work as events. Events for other windows carry on.
//
// Call order, as the view uses it: make the filter, run StartTransition on a DCTransitionTarget
// over the view's window DC and this filter, then let the filter go.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;

namespace transitions {

class TransitionInputFilter final : public QObject {
public:
    // Installs itself on the application. REQUIRES: a QCoreApplication exists and view outlives
    // the filter.
    explicit TransitionInputFilter(QObject* view);
    ~TransitionInputFilter() override;
    TransitionInputFilter(const TransitionInputFilter&) = delete;
    TransitionInputFilter& operator=(const TransitionInputFilter&) = delete;

    // Lets pending input in (at most once a millisecond, so that fast effects are not slowed by
    // the event loop) and tells whether a press has arrived since the filter was made.
    bool PollAbort();
    bool PressSeen() const { return pressSeen_; }
    // How often PollAbort has let events in.
    int EventRounds() const { return eventRounds_; }

    // True for the events that end a transition: a key press, a left, right or middle press.
    static bool IsAbortPress(const QEvent& event);
    // True for every event that stands for user input.
    static bool IsInput(const QEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    bool InPresentation(const QObject* object) const;
    // Keeps a copy of a posted event to post again later; false when it cannot be copied.
    bool Hold(QObject* receiver, const QEvent& event);

    QObject* window_;
    QElapsedTimer sincePoll_;
    bool pressSeen_ = false;
    bool pumping_ = false;
    int eventRounds_ = 0;
    std::vector<Held> held_;
};

}  // namespace transitions
