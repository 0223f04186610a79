/*
 * Paints a bitmap button's look in layers. LookParameters adjusts the caption's panel block for
 * Up, Down or Disabled, and ButtonPanelRect picks the inclusive panel rectangle. DrawButtonLook
 * then selects the caption's font, draws the panel and caption text through DrawPanel, and lays
 * the state's picture over them before reselecting the old font. Describe copies the caption and
 * the adjusted block into the painter's PanelDescription. Group boxes, empty captions and
 * multi-line text each change that description before it is drawn. Pictures are loaded on each
 * call through LoadButtonBitmap and are either tiled over the whole panel or placed inside the
 * bevels.
 */
#include "medialib/buttons/button_look.h"

#include "medialib/buttons/button_bitmaps.h"
#include "medialib/buttons/caption_colours.h"
#include "medialib/images/blit.h"
#include "medialib/images/number_util.h"
#include "medialib/images/panel.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

#include <algorithm>
#include <utility>

using namespace gdi;

namespace {

// Fill of disabled looks, and of the margin around a bevel-less radio picture.
constexpr COLORREF kLightGrey = 0xC0C0C0;

// Check boxes and radio buttons: their text does not shift by a pixel when pressed.
bool IsBox(const ParsedCaption& c) { return c.type == 'C' || c.type == 'R'; }

// Copies the rectangle and every colour, offset and width of the block into the painter's
// description, turning the numeric outline flag into a bool; caption and format are left for the
// callers to set.
PanelDescription Describe(const ParsedCaption& c, const PanelParameters& p, const RECT& panel) {
    PanelDescription d;
    d.left = panel.left;
    d.top = panel.top;
    d.right = panel.right;
    d.bottom = panel.bottom;
    d.style = c.StyleNumber();
    d.outline = p.outline != 0;
    d.fill = p.fill;
    d.outerLight = p.outerLight;
    d.outerDark = p.outerDark;
    d.innerLight = p.innerLight;
    d.innerDark = p.innerDark;
    d.outerWidth = p.outerWidth;
    d.gap = p.gap;
    d.innerWidth = p.innerWidth;
    d.textColour = p.textColour;
    d.textDx = p.textDx;
    d.textDy = p.textDy;
    d.shadowColour = p.shadowColour;
    d.shadowDx = p.shadowDx;
    d.shadowDy = p.shadowDy;
    return d;
}

// Measures the caption at the fixed origin (10, 0) to learn its height, fills the band above half
// that height, draws the frame from there down, and then draws the caption as a single-bevel panel
// with no border over the frame's top edge. For example, text 16 pixels tall gives half 8: the
// frame starts at y 8 and the label box covers y 0..16 from x 10.
void DrawGroupBox(DC& dc, const ParsedCaption& c, const PanelParameters& p, const RECT& panel) {
    RECT measured{10, 0, 100, 50};
    DrawText(dc, c.text, measured, DT_CALCRECT);
    const int half = measured.Height() / 2;
    FillRectSolid(dc, RECT{0, 0, panel.right + 1, half}, p.fill);

    PanelDescription frame = Describe(c, p, RECT{panel.left, half, panel.right, panel.bottom});
    // An outer width of 0 or the etched style (number 1) leaves the frame without outline.
    if (p.outerWidth == 0 || frame.style == 1) frame.outline = false;
    DrawPanel(dc, frame);

    PanelDescription label = Describe(c, p, measured);
    label.style = 3;
    label.outerWidth = 0;
    label.outline = false;
    label.caption = c.text;
    label.format = DT_CENTER;
    DrawPanel(dc, label);
}

// Without text only the panel is drawn: outer width -1 draws nothing, and outer width 0 drops a
// radio's panel entirely and any other type's outline. With text, the justification picks the
// DrawText format and moves left or right text 4 pixels away from its edge.
void DrawPanelAndCaption(DC& dc, const ParsedCaption& c, const PanelParameters& p, const RECT& panel) {
    if (c.justification == 'G') return DrawGroupBox(dc, c, p, panel);
    PanelDescription d = Describe(c, p, panel);
    if (c.text.empty()) {
        if (p.outerWidth < 0) return;
        if (p.outerWidth == 0) {
            if (c.type == 'R') return;
            d.outline = false;
        }
        if (d.style == 1) d.outline = false;
        DrawPanel(dc, d);
        return;
    }
    d.caption = c.text;
    if (c.justification == 'L') {
        d.format = DT_LEFT;
        d.textDx += 4;
    } else if (c.justification == 'R') {
        d.format = DT_RIGHT;
        d.textDx -= 4;
    } else {
        d.format = DT_CENTER;
    }
    // DT_VCENTER works only on single lines, so multi-line text is measured and half the spare
    // height is added to textDy: a panel from top 0 to bottom 40 with 28-pixel text gets 6 more.
    if (c.text.find('\n') == std::string::npos) {
        d.format |= DT_SINGLELINE | DT_VCENTER;
    } else {
        RECT measured{panel.left, panel.top, panel.right, panel.bottom};
        const int textHeight = DrawText(dc, c.text, measured, d.format | DT_CALCRECT);
        d.textDy += (panel.bottom - panel.top - textHeight) / 2;
    }
    if (p.outerWidth == 0 || d.style == 1) d.outline = false;
    DrawPanel(dc, d);
}

// Down and Disabled fall back to the up picture when their own name is empty; the reference points
// into the caption.
const std::string& LookBitmapName(const ParsedCaption& c, ButtonLook look) {
    if (look == ButtonLook::Down && !c.downBitmap.empty()) return c.downBitmap;
    if (look == ButtonLook::Disabled && !c.disabledBitmap.empty()) return c.disabledBitmap;
    return c.upBitmap;
}

// Fills the panel around the picture rectangle (exclusive right and bottom).
void FillAround(DC& dc, const RECT& panel, const RECT& picture) {
    // The panel is inclusive, so its right and bottom grow by one before the four strips above,
    // below, left and right of the picture are filled.
    const RECT outer{panel.left, panel.top, panel.right + 1, panel.bottom + 1};
    const Brush grey = CreateSolidBrush(kLightGrey);
    FillRect(dc, RECT{outer.left, outer.top, outer.right, picture.top}, grey);
    FillRect(dc, RECT{outer.left, picture.bottom, outer.right, outer.bottom}, grey);
    FillRect(dc, RECT{outer.left, picture.top, picture.left, picture.bottom}, grey);
    FillRect(dc, RECT{picture.right, picture.top, outer.right, picture.bottom}, grey);
}

// Nothing is drawn when the state's picture cannot be loaded.
void DrawPicture(DC& dc, const ParsedCaption& c, const PanelParameters& p, const RECT& panel,
                 ButtonLook look) {
    const HBITMAP bitmap = LoadButtonBitmap(LookBitmapName(c, look));
    if (!bitmap) return;
    // Tile '1' repeats the picture as a pattern over the whole inclusive panel, with no alignment
    // or fitting.
    if (c.tile == '1') {
        FillRect(dc, RECT{panel.left, panel.top, panel.right + 1, panel.bottom + 1},
                 CreatePatternBrush(bitmap));
        return;
    }
    const int panelWidth = panel.right - panel.left + 1, panelHeight = panel.bottom - panel.top + 1;
    int width = bitmap->Width(), height = bitmap->Height();
    // FitInside works on width and height against the room within both outer bevels less one pixel
    // per side; a 40-pixel panel with outer width 2 leaves 34. Its result chooses between a plain
    // copy and a stretch.
    const bool fits =
        FitInside(width, height, panelWidth - 2 * p.outerWidth - 2, panelHeight - 2 * p.outerWidth - 2);
    // A width or height of zero or less after fitting draws nothing.
    if (width <= 0 || height <= 0) return;
    int x = panel.left + (panelWidth - width) / 2;
    // Left and right alignment put the picture 6 pixels inside the outer bevel; vertically it is
    // always centred.
    if (c.bitmapAlign == 'R')
        x = panel.right - p.outerWidth - width - 6;
    else if (c.bitmapAlign == 'L')
        x = panel.left + p.outerWidth + 6;
    const int y = panel.top + (panelHeight - height) / 2;

    DCPtr source = CreateCompatibleDC(&dc);
    source->SelectBitmap(bitmap);
    // A picture that fits is copied at its own size; otherwise its full size is stretched into the
    // fitted rectangle in COLORONCOLOR mode, and the old mode is restored.
    if (fits) {
        BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
    } else {
        const int oldMode = dc.SetStretchBltMode(COLORONCOLOR);
        StretchBlt(dc, x, y, width, height, source.get(), 0, 0, bitmap->Width(), bitmap->Height(), SRCCOPY);
        dc.SetStretchBltMode(oldMode);
    }
    // DrawPanelAndCaption drew no panel for a bevel-less radio without text, so the rest of the
    // panel is filled here.
    if (c.type == 'R' && p.outerWidth == 0 && c.text.empty())
        FillAround(dc, panel, RECT{x, y, x + width, y + height});
}

}  // namespace

// Down reads the colours from the unchanged caption block, so its two assignments do not depend on
// each other.
PanelParameters LookParameters(const ParsedCaption& c, ButtonLook look) {
    PanelParameters p = c.panel;
    if (look == ButtonLook::Down) {
        p.outerLight = c.panel.outerDark;
        p.outerDark = c.panel.fill;
        if (!IsBox(c)) {
            p.textDx += 1;
            p.textDy += 1;
        }
    } else if (look == ButtonLook::Disabled) {
        if (c.type == 'I') {
            std::swap(p.outerLight, p.outerDark);
        } else {
            p.fill = kLightGrey;
            p.textColour = ColourFromCode(p.disabledTextCode);
        }
    }
    return p;
}

// A 60 × 20 button gives 0..59 × 0..19 with outline, or -1..60 × -1..20 without.
RECT ButtonPanelRect(const ParsedCaption& c, int width, int height) {
    if (c.panel.outline != 0) return RECT{0, 0, width - 1, height - 1};
    return RECT{-1, -1, width, height};
}

void DrawButtonLook(DC& dc, int width, int height, const ParsedCaption& c, ButtonLook look) {
    const PanelParameters p = LookParameters(c, look);
    const RECT panel = ButtonPanelRect(c, width, height);
    // The old font is saved before the caption's font entry selects height, weight, italic and
    // face, and it is reselected at the end.
    const LOGFONT oldFont = dc.GetFont();
    if (!c.font.empty()) {
        const FontEntry entry = ParseFontEntry(c.font);
        LOGFONT font;
        font.lfHeight = entry.height;
        font.lfWeight = entry.bold ? FW_BOLD : FW_DONTCARE;
        font.lfItalic = entry.italic ? 1 : 0;
        font.lfFaceName = entry.face;
        dc.SelectFont(font);
    }
    // A disabled look with any tile value but '0' skips panel and caption, leaving only its
    // picture.
    if (look != ButtonLook::Disabled || c.tile == '0') DrawPanelAndCaption(dc, c, p, panel);
    DrawPicture(dc, c, p, panel, look);
    dc.SelectFont(oldFont);
}

void DrawPressFrame(DC& dc, int width, int height, const ParsedCaption& c) {
    // Buttons whose outer width is 0 or -1 get no frame.
    if (c.panel.outerWidth > 0) FrameRect(dc, RECT{1, 1, width - 1, height - 1}, CreateSolidBrush(0));
}
