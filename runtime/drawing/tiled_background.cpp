#include "runtime/drawing/tiled_background.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/raster_ops.h"

namespace {

// The first tile origin at or before from, counted from origin in steps of step.
// 64-bit, since a script's frame may start far outside the picture drawn into.
int FirstTile(int origin, int from, int step) {
    if (from <= origin) return origin;
    const long long skipped = (static_cast<long long>(from) - origin) / step * step;
    return static_cast<int>(origin + skipped);
}

}  // namespace

void TileBackground(gdi::DC& dc, const gdi::HBITMAP& picture, const gdi::RECT& area) {
    const gdi::HBITMAP target = dc.Target();
    if (!picture || !target) return;
    const int w = picture->Width(), h = picture->Height();
    const gdi::RECT visible{std::max(area.left, 0), std::max(area.top, 0),
                            std::min(area.right, target->Width()), std::min(area.bottom, target->Height())};
    if (visible.IsEmpty() || w <= 0 || h <= 0) return;

    gdi::DCPtr memory = gdi::CreateCompatibleDC(&dc);
    const gdi::HBITMAP previous = memory->SelectBitmap(picture);
    for (int y = FirstTile(area.top, visible.top, h); y < visible.bottom; y += h)
        for (int x = FirstTile(area.left, visible.left, w); x < visible.right; x += w)
            gdi::BitBlt(dc, x, y,
                        static_cast<int>(std::min<long long>(w, static_cast<long long>(area.right) - x)),
                        static_cast<int>(std::min<long long>(h, static_cast<long long>(area.bottom) - y)),
                        memory.get(), 0, 0, gdi::SRCCOPY);
    memory->SelectBitmap(previous);
}
