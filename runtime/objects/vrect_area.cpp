/*
 * Works out where an object shows by placing its rectangle in its frame, and tests points against
 * that placement.
 */
#include "runtime/objects/object_host.h"
#include "runtime/objects/vframe.h"
#include "runtime/objects/vrect.h"

DisplayedArea CVRect::DisplayedRect() {
    if (frameIndex_ == -1 && host_) frameIndex_ = host_->CurrentFrame();
    CVRect* frame = (frameIndex_ > 0 && host_) ? host_->ObjectAt(frameIndex_) : nullptr;
    if (!frame) return ComputeDisplayedArea(rect_, nullptr);
    gdi::RECT area = frame->rect_;
    // The frame's live area is used, so objects of the base frame follow the view's client area.
    if (auto* asFrame = dynamic_cast<CVFrame*>(frame)) area = asFrame->Area();
    return ComputeDisplayedArea(rect_, &area);
}

bool CVRect::HitTest(gdi::POINT point) {
    const gdi::RECT r = DisplayedRect().rect;
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}
