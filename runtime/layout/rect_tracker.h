#pragma once

#include <optional>

#include "platform/gdi/gdi_types.h"

namespace gdi {
class DC;
}

namespace layout {

// Hit codes of a tracker: the four corner handles, the four side handles, the inside, or nothing.
enum HitCode : int {
    kHitNothing = -1,
    kHitTopLeft = 0,
    kHitTopRight = 1,
    kHitBottomRight = 2,
    kHitBottomLeft = 3,
    kHitTop = 4,
    kHitRight = 5,
    kHitBottom = 6,
    kHitLeft = 7,
    kHitMiddle = 8,
};

// The pointer shape a hit code asks for.
enum class TrackerCursor { Arrow, SizeNwSe, SizeNeSw, SizeNs, SizeWe, SizeAll };
TrackerCursor CursorForHit(int hit);

// A rectangle with eight handles placed outside it, drawn with a solid or hatched border, that
// the pointer can resize by a handle or move by the inside. Tracking is event-driven: Begin at
// the button press, Move for each pointer move, End at the release.
class RectTracker {
public:
    static constexpr int kMinimumSize = 10;

    RectTracker() = default;
    RectTracker(const gdi::RECT& rect, int handleSize, bool hatched)
        : rect_(rect), handleSize_(handleSize), hatched_(hatched) {}

    const gdi::RECT& Rect() const { return rect_; }
    void SetRect(const gdi::RECT& rect) { rect_ = rect; }
    int HandleSize() const { return handleSize_; }
    bool Hatched() const { return hatched_; }

    // The handle or part of the tracker under the point.
    int HitTest(gdi::POINT point) const;
    // The rectangle of one handle (hit codes 0..7).
    gdi::RECT HandleRect(int hit) const;

    // Starts tracking when the point is on the tracker; false (and no tracking) otherwise.
    bool Begin(gdi::POINT point);
    bool Tracking() const { return hit_ != kHitNothing; }
    // The hit code tracking started on; kHitNothing when not tracking.
    int TrackedHit() const { return hit_; }
    // Moves the handle (or the whole rectangle) with the pointer. The rectangle never gets
    // smaller than the minimum size: the dragged edge stops there.
    void Move(gdi::POINT point);
    // Ends tracking; the rectangle before it when the tracking changed it, else nothing.
    std::optional<gdi::RECT> End();
    // Ends tracking and puts the rectangle back.
    void Cancel();

    // The border (solid line, or hatched band of the handle size) and the filled handles.
    void Draw(gdi::DC& dc) const;

private:
    gdi::RECT rect_;
    int handleSize_ = 6;
    bool hatched_ = true;
    int hit_ = kHitNothing;
    gdi::POINT start_{};
    gdi::RECT startRect_;
};

}  // namespace layout
