#pragma once

// A picture as the bottom-up DIB of the chosen depth that the AVI writer takes: 24 bits, 16 bits
// (5-5-5), or 8 bits with a 256-entry colour table (a 6×6×6 colour cube and a grey ramp).

#include "platform/avi/avi_dib.h"
#include "platform/gdi/bitmap.h"

// Empty for a null picture or an unsupported depth.
avi::DibBytes PictureToDib(const gdi::HBITMAP& picture, int bits);
