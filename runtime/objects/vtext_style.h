#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "script/token_kind.h"

// The longest face name a logical font holds.
inline constexpr size_t kMaxFaceName = 31;

// Text-drawing flags of a style: word break and tab expansion always, plus the alignment.
inline constexpr uint32_t kFormatLeft = gdi::DT_WORDBREAK | gdi::DT_EXPANDTABS | gdi::DT_LEFT;
inline constexpr uint32_t kFormatCentre = gdi::DT_WORDBREAK | gdi::DT_EXPANDTABS | gdi::DT_CENTER;
inline constexpr uint32_t kFormatRight = gdi::DT_WORDBREAK | gdi::DT_EXPANDTABS | gdi::DT_RIGHT;
static_assert(kFormatLeft == 0x50 && kFormatCentre == 0x51 && kFormatRight == 0x52);

// The font of a style that sets nothing: 20 pixels high, default weight, "Times New Roman".
inline gdi::LOGFONT DefaultTextStyleFont() {
    gdi::LOGFONT font;
    font.lfHeight = 20;
    font.lfFaceName = "Times New Roman";
    return font;
}

// A text style (TEXTSTYLE): a plain record kept in its own list, found by name.
struct CVTextStyle {
    std::string name;
    gdi::COLORREF colour = gdi::RGB(0, 0, 0);
    gdi::COLORREF activeColour = gdi::RGB(130, 0, 0);
    gdi::COLORREF rollColour = gdi::RGB(180, 0, 0);
    gdi::LOGFONT font = DefaultTextStyleFont();  // weight 0 is the default weight, 700 bold
    uint32_t format = kFormatCentre;
    int32_t verticalAlignment = Kind::Center;
};
