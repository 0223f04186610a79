#pragma once

#include <vector>

#include "platform/gdi/gdi_types.h"

// The pointer positions of the glide of an automatic click, from the pointer's position to the
// button's centre: 99 steps of a hundredth of the way each (integer division per axis, no delay
// between them), then the centre itself.
std::vector<gdi::POINT> GlidePath(gdi::POINT from, gdi::POINT to);

// The centre of a rectangle as the glide aims at it.
gdi::POINT GlideTarget(const gdi::RECT& rect);
