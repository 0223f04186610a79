#include "runtime/transitions/transition_input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <typeinfo>

namespace transitions {

namespace {

constexpr qint64 kPollIntervalNs = 1'000'000;

// The top-level object above the view: a key press goes to the window when the view lacks focus.
QObject* WindowOf(QObject* view) {
    QObject* top = view;
    while (top->parent()) top = top->parent();
    return top;
}

}  // namespace

TransitionInputFilter::TransitionInputFilter(QObject* view) : window_(WindowOf(view)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TransitionInputFilter::~TransitionInputFilter() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    app->removeEventFilter(this);
    for (Held& held : held_)
        if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
}

bool TransitionInputFilter::PollAbort() {
    if (!pressSeen_ && (!sincePoll_.isValid() || sincePoll_.nsecsElapsed() >= kPollIntervalNs)) {
        sincePoll_.start();
        ++eventRounds_;
        pumping_ = true;
        // Input only, as far as the event loop allows: timers and sockets wait for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
        pumping_ = false;
    }
    return pressSeen_;
}

bool TransitionInputFilter::IsAbortPress(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default: return false;
    }
}

bool TransitionInputFilter::IsInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: return true;
    default: return false;
    }
}

bool TransitionInputFilter::InPresentation(const QObject* object) const {
    for (; object; object = object->parent())
        if (object == window_) return true;
    return false;
}

bool TransitionInputFilter::Hold(QObject* receiver, const QEvent& event) {
    std::unique_ptr<QEvent> copy(event.clone());
    // Event classes that do not copy themselves come back cut down to a bare QEvent.
    if (!copy) return false;
    const QEvent& copied = *copy;
    if (typeid(copied) != typeid(event)) return false;
    held_.push_back({receiver, std::move(copy)});
    return true;
}

bool TransitionInputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!InPresentation(watched)) return false;
    if (IsInput(*event)) {
        if (IsAbortPress(*event)) pressSeen_ = true;
        // An accepted override keeps a key press from being taken as a shortcut, so that it
        // reaches this filter as a press instead of triggering an action.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return true;
    }
    // Outside the poll the events are the transition's own (its repaints).
    if (!pumping_) return false;
    if (event->type() == QEvent::Timer) return true;  // a tick during a transition is lost
    // Posted work waits; what the window system sends (exposes, paints of the front buffer the
    // transition draws into, resizes, focus) goes on as it comes.
    const bool work = event->type() == QEvent::UpdateRequest || event->type() >= QEvent::User;
    return work && Hold(watched, *event);
}

}  // namespace transitions
