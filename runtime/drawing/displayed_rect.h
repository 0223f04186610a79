#pragma once

#include "platform/gdi/gdi_types.h"

// Where an object shows on the view: its rectangle moved by its frame's top-left corner and cut at
// the frame's right and bottom edges. A part that lies left of or above the frame is cut off too;
// the clip offsets say by how much, and an unscaled picture is taken from twice that far in.
struct DisplayedArea {
    gdi::RECT rect;
    int clipX = 0;
    int clipY = 0;
};

// The displayed area of an object rectangle in a frame rectangle; null frame (objects of the first
// frame, or of no known frame) leaves the rectangle as it is.
DisplayedArea ComputeDisplayedArea(const gdi::RECT& object, const gdi::RECT* frame);
