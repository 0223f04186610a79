#pragma once

#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_types.h"

// The coloured box of a button with a COLOR: a plain or tinted fill, an ellipse, or a bevelled
// panel, by its STYLE. The style values are the token kinds PLAIN, SIMPLE and OVAL, or a panel
// style (2 a double bevel, 3 a single one, anything else only the fill and the outline).

// The colour lightened by the state: +40 per component when active, +20 when rolled over, each
// capped at 255; other states keep it.
gdi::COLORREF TintForState(gdi::COLORREF colour, int32_t state);
// Each component + 63 (capped at 255), and - 63 (not below 0).
gdi::COLORREF HighlightOf(gdi::COLORREF colour);
gdi::COLORREF ShadowOf(gdi::COLORREF colour);

// Draws the box over box (right and bottom exclusive); every object selected into dc is put back.
void DrawColouredBox(gdi::DC& dc, const gdi::RECT& box, gdi::COLORREF colour, int32_t style, int32_t state);
