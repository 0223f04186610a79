#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_types.h"

// Covers area with copies of picture laid from its top-left corner, column by column and row by
// row; the last column and row are cut at the area's edges. Tiles that fall outside the bitmap dc
// draws into are skipped, so a tiny picture over a huge frame costs only what shows.
void TileBackground(gdi::DC& dc, const gdi::HBITMAP& picture, const gdi::RECT& area);
