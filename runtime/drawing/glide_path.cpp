/*
 * Works out the glide of an automatic click: GlideTarget gives a rectangle's centre, and GlidePath
 * gives the pointer positions leading to it.
 */
#include "runtime/drawing/glide_path.h"

namespace {

constexpr int kGlideSteps = 100;

}  // namespace

std::vector<gdi::POINT> GlidePath(gdi::POINT from, gdi::POINT to) {
    std::vector<gdi::POINT> path;
    path.reserve(kGlideSteps);
    // 64-bit products: screen coordinates times 99 stay far inside, whatever a script's rectangles say.
    const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
    // k runs from 1 to 99 and each step truncates. From (0,0) to (100,50), step 1 is (1,0). The
    // exact target is appended last, giving 100 points.
    for (int k = 1; k < kGlideSteps; ++k)
        path.push_back({static_cast<int>(from.x + k * dx / kGlideSteps),
                        static_cast<int>(from.y + k * dy / kGlideSteps)});
    path.push_back(to);
    return path;
}

gdi::POINT GlideTarget(const gdi::RECT& rect) {
    // The centre is taken as low plus half the span, computed in long long, rather than by adding
    // left and right.
    auto middle = [](long long low, long long high) { return static_cast<int>(low + (high - low) / 2); };
    return {middle(rect.left, rect.right), middle(rect.top, rect.bottom)};
}
