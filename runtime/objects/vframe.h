#pragma once

#include <string>

#include "platform/gdi/gdi_types.h"
#include "runtime/objects/vrect.h"

// A frame (FRAME): the area its scenes and objects are placed in. The frame named "base" sizes
// the presentation window.
class CVFrame : public CVRect {
public:
    CVFrame() { rect_ = {0, 0, 640, 480}; }

    // The colour, then the BACKGROUND picture tiled from the top-left corner.
    void Draw(gdi::DC& dc) override;
    // The frame's rectangle; the frame named "base" takes the view's client area first, every time.
    gdi::RECT Area();

    bool hasColour_ = false;
    gdi::COLORREF colour_ = 0;
    std::string background_;
};
