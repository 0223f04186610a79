/*
 * Paints a frame and reports its area, keeping the base frame's rectangle in step with the view's
 * client area.
 */
#include "medialib/images/blit.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/drawing/tiled_background.h"
#include "runtime/objects/object_host.h"
#include "runtime/objects/vframe.h"

gdi::RECT CVFrame::Area() {
    if (name_ == "base" && host_) rect_ = host_->ClientArea();
    return rect_;
}

void CVFrame::Draw(gdi::DC& dc) {
    const gdi::RECT area = Area();
    if (hasColour_) FillRectSolid(dc, area, colour_);
    if (background_.empty() || !host_) return;
    // A picture the cache cannot load leaves only the colour fill.
    if (const CBmp* picture = host_->Images().LoadCachedPicture(background_))
        TileBackground(dc, picture->Bitmap(), area);
}
