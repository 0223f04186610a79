#include "runtime/media/page_geometry.h"

#include <algorithm>

namespace {

// How close to a screen edge the pointer may come before it is put back to the centre.
constexpr int kEdgeMargin = 5;

}  // namespace

PageGeometry::PageGeometry(int screenWidth, int screenHeight, int pictureWidth, int pictureHeight)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      pictureWidth_(std::max(pictureWidth, 0)),
      pictureHeight_(std::max(pictureHeight, 0)),
      pans_(pictureWidth_ > screenWidth || pictureHeight_ > screenHeight) {
    const int width = std::min(screenWidth, pictureWidth_);
    const int height = std::min(screenHeight, pictureHeight_);
    const int left = width < screenWidth ? (screenWidth - width) / 2 : 0;
    const int top = height < screenHeight ? (screenHeight - height) / 2 : 0;
    window_ = {left, top, left + width, top + height};
    if (pans_) {
        offset_ = {(width - pictureWidth_) / 2, (height - pictureHeight_) / 2};
        Limit();
    }
}

bool PageGeometry::Pan(int dx, int dy) {
    if (!pans_) return false;
    const gdi::POINT before = offset_;
    offset_.x += dx;
    offset_.y += dy;
    Limit();
    return offset_.x != before.x || offset_.y != before.y;
}

bool PageGeometry::NearScreenEdge(gdi::POINT point) const {
    return point.x < kEdgeMargin || point.y < kEdgeMargin || point.x >= screenWidth_ - kEdgeMargin ||
           point.y >= screenHeight_ - kEdgeMargin;
}

gdi::POINT PageGeometry::WindowCentre() const {
    return {(window_.left + window_.right) / 2, (window_.top + window_.bottom) / 2};
}

void PageGeometry::Limit() {
    // A picture narrower than the screen on one axis has no room to move on it: the range is
    // [screen - picture, 0] and collapses to 0.
    offset_.x = std::clamp(offset_.x, std::min(screenWidth_ - pictureWidth_, 0), 0);
    offset_.y = std::clamp(offset_.y, std::min(screenHeight_ - pictureHeight_, 0), 0);
}
