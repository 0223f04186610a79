#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_types.h"

// How a button's text is drawn: the colour for the button's state and the rest of its text style.
struct TextLook {
    gdi::COLORREF colour = 0;
    gdi::LOGFONT font;
    unsigned format = 0;        // DrawText flags
    int32_t verticalAlignment;  // token kind: CENTER, BOTTOM; anything else places the text at the top
};

// Draws text into box with a transparent background, placed vertically by the look: centred
// (measured, then moved down by half the room left, or up when the text is taller), at the bottom,
// or at the top. With measureTop and top placement, the text is measured after drawing and its
// height returned (the box can then follow the text); otherwise nothing is returned. The font,
// text colour and background mode of dc are put back.
std::optional<int> DrawPlacedText(gdi::DC& dc, const std::string& text, const TextLook& look,
                                  const gdi::RECT& box, bool measureTop);
