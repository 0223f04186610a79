/*
 * Implements the handle geometry, hit testing, pointer tracking and drawing of RectTracker. Begin
 * records the hit code, press point and starting rectangle; each Move rebuilds the rectangle from
 * that start and the total pointer offset. End or Cancel resets the hit code, which the other
 * tracking steps check to know whether tracking is under way. HitTest and Draw share HandleRect,
 * so a handle is found exactly where it is painted.
 */
#include "runtime/layout/rect_tracker.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace layout {

namespace {

// Half-open: right and bottom are outside, so a handle s pixels wide covers exactly s columns.
bool Inside(const gdi::RECT& r, gdi::POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

TrackerCursor CursorForHit(int hit) {
    switch (hit) {
    case kHitTopLeft:
    case kHitBottomRight: return TrackerCursor::SizeNwSe;
    case kHitTopRight:
    case kHitBottomLeft: return TrackerCursor::SizeNeSw;
    case kHitTop:
    case kHitBottom: return TrackerCursor::SizeNs;
    case kHitLeft:
    case kHitRight: return TrackerCursor::SizeWe;
    case kHitMiddle: return TrackerCursor::SizeAll;
    default: return TrackerCursor::Arrow;
    }
}

gdi::RECT RectTracker::HandleRect(int hit) const {
    const int s = handleSize_;
    const gdi::RECT& r = rect_;
    // Handles stand outside the rectangle; side handles are centred on their side.
    const int midX = r.left + (r.Width() - s) / 2;
    const int midY = r.top + (r.Height() - s) / 2;
    int x = 0, y = 0;
    switch (hit) {
    case kHitTopLeft: x = r.left - s, y = r.top - s; break;
    case kHitTopRight: x = r.right, y = r.top - s; break;
    case kHitBottomRight: x = r.right, y = r.bottom; break;
    case kHitBottomLeft: x = r.left - s, y = r.bottom; break;
    case kHitTop: x = midX, y = r.top - s; break;
    case kHitRight: x = r.right, y = midY; break;
    case kHitBottom: x = midX, y = r.bottom; break;
    case kHitLeft: x = r.left - s, y = midY; break;
    default: return {};
    }
    return {x, y, x + s, y + s};
}

int RectTracker::HitTest(gdi::POINT point) const {
    // Handles are tested before the inside and corners before sides; when the rectangle is
    // narrower than a handle, a side handle overlaps a corner and the corner wins.
    for (int hit = kHitTopLeft; hit <= kHitLeft; ++hit) {
        if (Inside(HandleRect(hit), point)) return hit;
    }
    return Inside(rect_, point) ? kHitMiddle : kHitNothing;
}

bool RectTracker::Begin(gdi::POINT point) {
    hit_ = HitTest(point);
    start_ = point;
    startRect_ = rect_;
    return hit_ != kHitNothing;
}

void RectTracker::Move(gdi::POINT point) {
    if (hit_ == kHitNothing) return;
    const int dx = point.x - start_.x;
    const int dy = point.y - start_.y;
    // Working from startRect_ and the whole offset, not the previous position, lets a clamped edge
    // follow the pointer again as soon as the pointer comes back past the limit.
    gdi::RECT r = startRect_;
    if (hit_ == kHitMiddle) {
        rect_ = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        return;
    }
    const bool left = hit_ == kHitTopLeft || hit_ == kHitBottomLeft || hit_ == kHitLeft;
    const bool right = hit_ == kHitTopRight || hit_ == kHitBottomRight || hit_ == kHitRight;
    const bool top = hit_ == kHitTopLeft || hit_ == kHitTopRight || hit_ == kHitTop;
    const bool bottom = hit_ == kHitBottomLeft || hit_ == kHitBottomRight || hit_ == kHitBottom;
    // Clamping against the opposite edge keeps the side at least kMinimumSize: with left 0, right
    // 50 and dx 45, left becomes min(45, 40) = 40. A corner handle sets one horizontal and one
    // vertical flag.
    if (left) r.left = std::min(r.left + dx, r.right - kMinimumSize);
    if (right) r.right = std::max(r.right + dx, r.left + kMinimumSize);
    if (top) r.top = std::min(r.top + dy, r.bottom - kMinimumSize);
    if (bottom) r.bottom = std::max(r.bottom + dy, r.top + kMinimumSize);
    rect_ = r;
}

std::optional<gdi::RECT> RectTracker::End() {
    if (hit_ == kHitNothing) return std::nullopt;
    hit_ = kHitNothing;
    // A press and release without change gives nothing, so the caller has no resize to apply and
    // nothing to repaint.
    if (rect_ == startRect_) return std::nullopt;
    return startRect_;
}

void RectTracker::Cancel() {
    if (hit_ == kHitNothing) return;
    hit_ = kHitNothing;
    rect_ = startRect_;
}

void RectTracker::Draw(gdi::DC& dc) const {
    const gdi::RECT& r = rect_;
    const gdi::COLORREF black = gdi::RGB(0, 0, 0);
    if (hatched_) {
        // A band of the handle size around the rectangle, hatched like a focus frame.
        const int s = handleSize_;
        const gdi::Brush hatch = gdi::CreateHatchBrush(gdi::HS_BDIAGONAL, black);
        // A transparent background leaves the pixels between the hatch lines as they were.
        const int oldMode = dc.SetBkMode(gdi::TRANSPARENT);
        // Top and bottom bands run the full width including the corners; the side bands span only
        // top to bottom, so no area is filled twice.
        gdi::FillRect(dc, {r.left - s, r.top - s, r.right + s, r.top}, hatch);
        gdi::FillRect(dc, {r.left - s, r.bottom, r.right + s, r.bottom + s}, hatch);
        gdi::FillRect(dc, {r.left - s, r.top, r.left, r.bottom}, hatch);
        gdi::FillRect(dc, {r.right, r.top, r.right + s, r.bottom}, hatch);
        dc.SetBkMode(oldMode);
    } else {
        const gdi::Pen oldPen = dc.SelectPen(gdi::CreatePen(gdi::PS_SOLID, 1, black));
        // A null brush leaves the inside unfilled; the old pen and brush are selected back before
        // the handles are drawn.
        const gdi::Brush oldBrush = dc.SelectBrush(gdi::NullBrush());
        gdi::Rectangle(dc, r.left, r.top, r.right, r.bottom);
        dc.SelectPen(oldPen);
        dc.SelectBrush(oldBrush);
    }
    const gdi::Brush solid = gdi::CreateSolidBrush(black);
    // Handles are filled last in both styles, so they sit on top of the border.
    for (int hit = kHitTopLeft; hit <= kHitLeft; ++hit) gdi::FillRect(dc, HandleRect(hit), solid);
}

}  // namespace layout
