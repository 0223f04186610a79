#include "runtime/objects/object_host.h"
#include "runtime/objects/vbutton.h"

// The pointer over a button: it rolls over when it is shown and takes part (its ACTION is not
// IGNORE), and leaves its roll-over state once the pointer is elsewhere.
bool CVButton::MouseMove(gdi::POINT point) {
    if (!host_ || state_ == kStateInactive) return false;
    if (action_ != Kind::Ignore && HitTest(point)) {
        host_->RollEnter(*this);
        return true;
    }
    if (state_ == kStateRolledOver) host_->RollLeave(*this);
    return false;
}

// A click on the button: a DoDrag button is taken (the view then moves it with the pointer), any
// other is pressed.
bool CVButton::MouseDown(gdi::POINT point) {
    if (!host_ || state_ == kStateInactive || action_ == Kind::Ignore || !HitTest(point)) return false;
    if (action_ != Kind::DoDrag) host_->Press(*this, 0, false);
    return true;
}
