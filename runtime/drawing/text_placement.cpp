/*
 * Draws a button's text with its font and colour. It places the text vertically by measuring it
 * with DT_CALCRECT, then restores the previous font, colour and background mode of the dc.
 */
#include "runtime/drawing/text_placement.h"

#include "platform/gdi/text.h"
#include "script/token_kind.h"

namespace {

int MeasureHeight(gdi::DC& dc, const std::string& text, const gdi::RECT& box, unsigned format) {
    // DT_CALCRECT resizes the rectangle it gets, so a copy is measured and box stays as given.
    gdi::RECT measured = box;
    gdi::DrawText(dc, text, measured, format | gdi::DT_CALCRECT);
    return measured.Height();
}

}  // namespace

std::optional<int> DrawPlacedText(gdi::DC& dc, const std::string& text, const TextLook& look,
                                  const gdi::RECT& box, bool measureTop) {
    const gdi::LOGFONT previousFont = dc.SelectFont(look.font);
    const gdi::COLORREF previousColour = dc.SetTextColor(look.colour);
    const int previousMode = dc.SetBkMode(gdi::TRANSPARENT);

    std::optional<int> measured;
    gdi::RECT place = box;
    if (look.verticalAlignment == Kind::Center) {
        // With a box 41 high and text 16 high, the shift is 25 / 2 = 12. Text 50 high in a box 40
        // high gives -5, moving it up.
        const int shift = (box.Height() - MeasureHeight(dc, text, box, look.format)) / 2;
        place.top += shift;
        place.bottom += shift;
        gdi::DrawText(dc, text, place, look.format);
    } else if (look.verticalAlignment == Kind::Bottom) {
        // Only the top moves: the bottom stays at box.bottom, so the text ends at the box's lower
        // edge.
        place.top = box.bottom - MeasureHeight(dc, text, box, look.format);
        gdi::DrawText(dc, text, place, look.format);
    } else {
        gdi::DrawText(dc, text, place, look.format);
        // The measuring comes after drawing and uses box, which place still equals in this branch.
        if (measureTop) measured = MeasureHeight(dc, text, box, look.format);
    }

    // The settings are put back in the reverse order to the one they were set in.
    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousColour);
    dc.SelectFont(previousFont);
    return measured;
}
