#include "runtime/drawing/displayed_rect.h"

#include <algorithm>
#include <cstdint>

namespace {

// Scripts may write any 32-bit numbers; sums of them are taken in 64 bits and kept within this
// limit, so that widths and centres computed from the result cannot overflow.
constexpr int64_t kCoordinateLimit = int64_t{1} << 29;

int Clamp(int64_t value) { return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)); }

gdi::RECT Clamped(const gdi::RECT& r) {
    return {Clamp(r.left), Clamp(r.top), Clamp(r.right), Clamp(r.bottom)};
}

}  // namespace

DisplayedArea ComputeDisplayedArea(const gdi::RECT& object, const gdi::RECT* frame) {
    DisplayedArea area;
    area.rect = Clamped(object);
    if (!frame) return area;
    const gdi::RECT r = area.rect;
    const gdi::RECT f = Clamped(*frame);
    gdi::RECT& d = area.rect;
    d.left = r.left + f.left;
    d.top = r.top + f.top;
    d.right = std::min(r.right + f.left, f.right);
    d.bottom = std::min(r.bottom + f.top, f.bottom);
    // The width cut on the left is taken off the right edge as well; presentations were laid out
    // against this rule, so it stays as it is.
    if (r.left < 0) {
        area.clipX = -r.left;
        d.left = f.left;
        d.right -= area.clipX;
    }
    if (r.top < 0) {
        area.clipY = -r.top;
        d.top = f.top;
        d.bottom -= area.clipY;
    }
    d = Clamped(d);
    return area;
}
