/*
 * Paints the coloured box of a COLOR button, choosing by style. PLAIN fills with the colour
 * unchanged, and SIMPLE fills with the state's tint. OVAL draws a tinted ellipse with a
 * shadow-coloured outline. Any other style goes to the panel painter, with a highlight and a
 * shadow derived from the tint. Every derived colour comes from AddToEach shifting all three
 * components by a single amount.
 */
#include "runtime/drawing/coloured_box.h"

#include <algorithm>

#include "medialib/images/blit.h"
#include "medialib/images/panel.h"
#include "platform/gdi/shapes.h"
#include "runtime/drawing/button_state.h"
#include "script/token_kind.h"

namespace {

gdi::COLORREF AddToEach(gdi::COLORREF colour, int amount) {
    // Each component is clamped on its own, so nothing wraps. For example, RGB(230,100,0) plus 40
    // gives RGB(255,140,40), and minus 63 gives RGB(167,37,0).
    auto add = [amount](int component) { return std::clamp(component + amount, 0, 255); };
    return gdi::RGB(add(gdi::GetRValue(colour)), add(gdi::GetGValue(colour)), add(gdi::GetBValue(colour)));
}

}  // namespace

gdi::COLORREF TintForState(gdi::COLORREF colour, int32_t state) {
    if (state == kStateActive) return AddToEach(colour, 40);
    if (state == kStateRolledOver) return AddToEach(colour, 20);
    return colour;
}

gdi::COLORREF HighlightOf(gdi::COLORREF colour) { return AddToEach(colour, 63); }
gdi::COLORREF ShadowOf(gdi::COLORREF colour) { return AddToEach(colour, -63); }

void DrawColouredBox(gdi::DC& dc, const gdi::RECT& box, gdi::COLORREF colour, int32_t style, int32_t state) {
    // PLAIN ignores the state, so a plain box looks the same when pressed or rolled over.
    if (style == Kind::Plain) {
        FillRectSolid(dc, box, colour);
        return;
    }
    const gdi::COLORREF face = TintForState(colour, state);
    if (style == Kind::Simple) {
        FillRectSolid(dc, box, face);
        return;
    }
    const gdi::COLORREF light = HighlightOf(face);
    const gdi::COLORREF dark = ShadowOf(face);
    if (style == Kind::Oval) {
        // The 3-pixel pen in the shadow colour outlines the ellipse; the previous pen and brush
        // are selected back afterwards.
        const gdi::Pen oldPen = dc.SelectPen(gdi::CreatePen(gdi::PS_SOLID, 3, dark));
        const gdi::Brush oldBrush = dc.SelectBrush(gdi::CreateSolidBrush(face));
        gdi::Ellipse(dc, box.left, box.top, box.right, box.bottom);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
        return;
    }
    // The panel painter takes inclusive edges; the box covers exactly the displayed rectangle.
    PanelDescription panel;
    panel.left = box.left;
    panel.top = box.top;
    // The panel's edges are inclusive. A box from 10 to 20 becomes a panel from 10 to 19, which
    // covers the same ten pixels.
    panel.right = box.right - 1;
    panel.bottom = box.bottom - 1;
    panel.style = style;
    panel.outline = true;
    panel.fill = face;
    panel.outerLight = light;
    panel.outerDark = dark;
    // The inner bevel swaps the light and dark colours of the outer one, so the two edges are
    // shaded in opposite ways.
    panel.innerLight = dark;
    panel.innerDark = light;
    panel.outerWidth = 2;
    panel.gap = 6;
    panel.innerWidth = 2;
    panel.textColour = 0;
    panel.shadowColour = gdi::RGB(255, 255, 255);
    panel.shadowDx = 1;
    panel.shadowDy = 1;
    DrawPanel(dc, panel);
}
