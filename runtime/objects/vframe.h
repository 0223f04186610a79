#pragma once

#include <string>

#include "platform/gdi/gdi_types.h"
#include "runtime/objects/vrect.h"

// A frame (FRAME): the area its scenes and objects are placed in. The frame named "base" sizes
// the presentation window.
class CVFrame : public CVRect {
public:
    CVFrame() { rect_ = {0, 0, 640, 480}; }

    bool hasColour_ = false;
    gdi::COLORREF colour_ = 0;
    std::string background_;
};
