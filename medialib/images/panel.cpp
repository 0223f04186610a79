/*
 * Paints bevelled panels. DrawPanel saves the dc's pen, brush and current position, then draws the
 * fill, one of four border styles through RaisedGroove, Frame or DrawBevel, the shadowed caption
 * and an optional black outline, and finally restores what it saved. The helpers draw single-pixel
 * lines through MoveToEx and LineTo. Frames take inclusive right and bottom coordinates and widen
 * them by one for FrameRect.
 */
#include "medialib/images/panel.h"

#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

using namespace gdi;

namespace {

void Line(DC& dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0);
    LineTo(dc, x1, y1);
}

// Frames in this painter take inclusive coordinates.
void Frame(DC& dc, int left, int top, int right, int bottom, COLORREF colour) {
    FrameRect(dc, RECT{left, top, right + 1, bottom + 1}, CreateSolidBrush(colour));
}

void RaisedGroove(DC& dc, const PanelDescription& p) {
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const int w = p.outerWidth;
    // The inner rectangle sits outerWidth inside the panel. Its bottom and right edges get white
    // and its top and left black, the reverse of the outer lines, so the band between them reads
    // as a groove.
    const RECT inner{p.left + w, p.top + w, p.right - w, p.bottom - w};
    dc.SelectPen(CreatePen(PS_SOLID, 1, white));
    Line(dc, p.left + 1, p.top + 1, p.left + 1, p.bottom - 1);
    Line(dc, p.left + 1, p.top + 1, p.right - 1, p.top + 1);
    Line(dc, inner.left + 1, inner.bottom, inner.right, inner.bottom);
    Line(dc, inner.right, inner.bottom, inner.right, inner.top);
    dc.SelectPen(CreatePen(PS_SOLID, 1, black));
    Line(dc, p.left + 1, p.bottom - 1, p.right, p.bottom - 1);
    Line(dc, p.right - 1, p.top + 1, p.right - 1, p.bottom + 1);
    Line(dc, inner.left, inner.top, inner.right + 1, inner.top);
    Line(dc, inner.left, inner.top + 1, inner.left, inner.bottom + 1);
    // The black frame drawn last covers the outermost pixel ring, which is why the lines above
    // start one pixel in.
    Frame(dc, p.left, p.top, p.right, p.bottom, black);
}

}  // namespace

void DrawBevel(DC& dc, int left, int top, int right, int bottom, COLORREF light, COLORREF dark, int width) {
    const Pen oldPen = dc.SelectPen(CreatePen(PS_SOLID, 1, light));
    const POINT oldPosition = dc.GetCurrentPosition();
    // Each step i moves one pixel further in on every side. For example, left 0, right 10, width
    // 2: the light top lines run from x 1 to 10 and then from 2 to 9.
    for (int i = 0; i < width; ++i) {
        Line(dc, left + i + 1, top + i + 1, right - i, top + i + 1);
        Line(dc, left + i + 1, top + i + 1, left + i + 1, bottom - i);
    }
    dc.SelectPen(CreatePen(PS_SOLID, 1, dark));
    // e moves one pixel left per step, so each dark right edge sits just inside the previous one;
    // e + 1 makes each bottom line reach that step's column.
    int e = right - 1;
    for (int i = 0; i < width; ++i, --e) {
        Line(dc, left + i + 1, bottom - 1 - i, e + 1, bottom - 1 - i);
        Line(dc, e, top + i + 1, e, bottom - 1 - i);
    }
    // The caller's pen and current position are put back, so a bevel leaves the dc as it found it
    // apart from the pixels drawn.
    dc.SelectPen(oldPen);
    dc.SetCurrentPosition(oldPosition);
}

void DrawShadowText(DC& dc, const std::string& text, COLORREF colour, const RECT& rect, unsigned format,
                    int dx, int dy, COLORREF shadowColour, int sdx, int sdy) {
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.GetTextColor();
    const RECT base{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    // The shadow is drawn first so the main text covers it. When both offsets are zero or
    // negative, no shadow is drawn at all.
    if (sdx > 0 || sdy > 0) {
        dc.SetTextColor(shadowColour);
        RECT shadow{base.left + sdx, base.top + sdy, base.right + sdx, base.bottom + sdy};
        DrawText(dc, text, shadow, format);
    }
    dc.SetTextColor(colour);
    RECT main = base;
    DrawText(dc, text, main, format);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

void DrawPanel(DC& dc, const PanelDescription& p) {
    const Pen oldPen = dc.GetPen();
    const Brush oldBrush = dc.GetBrush();
    const POINT oldPosition = dc.GetCurrentPosition();
    // The fill's pen has the fill colour so the border Rectangle draws matches the fill; right and
    // bottom get +1 because panel coordinates are inclusive.
    if (p.fill != kNoPanelColour) {
        dc.SelectPen(CreatePen(PS_SOLID, 1, p.fill));
        dc.SelectBrush(CreateSolidBrush(p.fill));
        Rectangle(dc, p.left, p.top, p.right + 1, p.bottom + 1);
    }
    switch (p.style) {
    case 0: RaisedGroove(dc, p); break;
    case 1:
        // Etched style: a white frame one pixel right and down, with a grey one over it, gives a
        // two-tone line.
        Frame(dc, p.left + 1, p.top + 1, p.right, p.bottom, RGB(255, 255, 255));
        Frame(dc, p.left, p.top, p.right - 1, p.bottom - 1, RGB(128, 128, 128));
        break;
    case 2: {
        if (p.outerLight != kNoPanelColour)
            DrawBevel(dc, p.left, p.top, p.right, p.bottom, p.outerLight, p.outerDark, p.outerWidth);
        // The inner bevel starts outerWidth + gap inside the panel edge. Each bevel is skipped
        // when its light colour is kNoPanelColour.
        const int inset = p.outerWidth + p.gap;
        if (p.innerLight != kNoPanelColour)
            DrawBevel(dc, p.left + inset, p.top + inset, p.right - inset, p.bottom - inset, p.innerLight,
                      p.innerDark, p.innerWidth);
        break;
    }
    case 3: DrawBevel(dc, p.left, p.top, p.right, p.bottom, p.outerLight, p.outerDark, p.outerWidth); break;
    // Any other style draws no border, but the fill, caption and outline still apply.
    default: break;
    }
    if (!p.caption.empty())
        DrawShadowText(dc, p.caption, p.textColour, RECT{p.left, p.top, p.right, p.bottom}, p.format,
                       p.textDx, p.textDy, p.shadowColour, p.shadowDx, p.shadowDy);
    if (p.outline) Frame(dc, p.left, p.top, p.right, p.bottom, RGB(0, 0, 0));
    // The saved pen and brush are reselected, so the pens and brushes created above no longer stay
    // selected in dc.
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.SetCurrentPosition(oldPosition);
}
