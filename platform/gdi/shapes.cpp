/*
 * Draws single pixels, lines, rectangles, ellipses, brush fills and frames into the bitmap
 * selected in a DC. Fills and thin solid borders go through PatBltWithBrush with PATCOPY, so brush
 * patterns and monochrome conversion follow the raster rules. One-pixel lines, plain or dashed,
 * are plotted here by an integer line walk, while wider lines and ellipses are drawn with
 * QPainter. SetPixel, LineTo and Ellipse report the area they touched through the DC's Changed.
 * LineTo and MoveToEx share the DC's current position, which Rectangle saves and restores around
 * its dashed border.
 */
#include "platform/gdi/shapes.h"

#include "platform/gdi/pattern_source.h"
#include "platform/gdi/raster_ops.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace gdi {

namespace {

// The colour is resolved through the DC first, so palette colours work. A monochrome target gets
// NearestMonochrome of it, so a pen pixel matches what a brush of the same colour would paint
// there.
std::uint32_t PenPixel(const DC& dc, const Bitmap& target, COLORREF colour) {
    COLORREF c = dc.Resolve(colour);
    return ToPixel(target.IsMonochrome() ? NearestMonochrome(c) : c);
}

// Shapes never paint an inverted rectangle (unlike PatBlt, which turns it round).
void FillArea(DC& dc, const RECT& r, const Brush& brush) {
    // For example the null-pen Rectangle(3, 0, 3, 5) asks for RECT{3, 0, 2, 4}, which is skipped
    // instead of being turned round and painted as a column.
    if (!r.IsEmpty()) PatBltWithBrush(dc, r, brush, PATCOPY);
}

void FillSolid(DC& dc, const RECT& r, COLORREF colour) { FillArea(dc, r, CreateSolidBrush(colour)); }

// On/off lengths of the one-pixel dash styles.
const std::vector<int>& DashPattern(int style) {
    // Styles with no case here get the empty list, which ThinLine treats as solid; this includes
    // PS_SOLID and PS_INSIDEFRAME. Segments alternate on and off, starting with on.
    static const std::vector<int> solid{};
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return solid;
    }
}

// A one-pixel line from (x0, y0) to (x1, y1), the end excluded.
void ThinLine(DC& dc, Bitmap& target, int x0, int y0, int x1, int y1) {
    const Pen& pen = dc.GetPen();
    const std::uint32_t ink = PenPixel(dc, target, pen.colour);
    const std::uint32_t gap = PenPixel(dc, target, dc.GetBkColor());
    const bool fillGaps = dc.GetBkMode() == OPAQUE;
    const std::vector<int>& dashes = DashPattern(pen.style);
    // dashLeft counts the pixels left in the current segment. The pattern restarts on every call,
    // so each LineTo begins with an on segment.
    size_t dashIndex = 0;
    int dashLeft = dashes.empty() ? 0 : dashes[0];

    const int w = target.Width(), h = target.Height();
    QImage& image = target.Image();
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    // An integer line walk with dy kept negative: a step moves x when 2·err ≥ dy and y when 2·err
    // ≤ dx, and both on a diagonal. From (0, 0) to (3, 1): dx = 3, dy = −1, err = 2, so it plots
    // (0, 0), (1, 0) and (2, 1), then stops on reaching (3, 1) without plotting it. A zero-length
    // line plots nothing.
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        const bool on = dashes.empty() || dashIndex % 2 == 0;
        // Points off the bitmap are skipped but still advance the dash pattern, so clipping does
        // not shift the dashes. Off segments get the background colour only in OPAQUE mode;
        // otherwise they are left alone.
        if (x >= 0 && y >= 0 && x < w && y < h && (on || fillGaps))
            reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = on ? ink : gap;
        if (!dashes.empty() && --dashLeft == 0) {
            dashIndex = (dashIndex + 1) % dashes.size();
            dashLeft = dashes[dashIndex];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// QColor::fromRgb sets alpha to 255, whatever the pixel's top byte holds.
QColor QtColour(std::uint32_t pixel) { return QColor::fromRgb(pixel); }

}  // namespace

// Returns the previous colour. It returns kClrInvalid when there is no target, or when the bitmap
// reports kClrInvalid for the point; in that case nothing is written or reported.
COLORREF SetPixel(DC& dc, int x, int y, COLORREF colour) {
    HBITMAP target = dc.Target();
    if (!target) return kClrInvalid;
    const COLORREF previous = target->GetPixel(x, y);
    if (previous == kClrInvalid) return kClrInvalid;
    target->SetPixel(x, y, dc.Resolve(colour));
    dc.Changed(RECT{x, y, x + 1, y + 1});
    return previous;
}

COLORREF GetPixel(const DC& dc, int x, int y) {
    HBITMAP target = dc.Target();
    // Reads the target directly, with no palette resolution.
    return target ? target->GetPixel(x, y) : kClrInvalid;
}

bool MoveToEx(DC& dc, int x, int y, POINT* previous) {
    if (previous) *previous = dc.GetCurrentPosition();
    dc.SetCurrentPosition(POINT{x, y});
    return true;
}

bool LineTo(DC& dc, int x, int y) {
    HBITMAP target = dc.Target();
    // Without a target the current position is kept. Otherwise it moves to (x, y) before any
    // drawing, even with PS_NULL.
    if (!target) return false;
    const POINT from = dc.GetCurrentPosition();
    dc.SetCurrentPosition(POINT{x, y});
    const Pen& pen = dc.GetPen();
    if (pen.style == PS_NULL) return true;
    // One-pixel pens keep their dash style. The reported box is inclusive of both ends, so it also
    // covers the end point the walk leaves out.
    if (pen.width <= 1) {
        ThinLine(dc, *target, from.x, from.y, x, y);
        dc.Changed(
            RECT{std::min(from.x, x), std::min(from.y, y), std::max(from.x, x) + 1, std::max(from.y, y) + 1});
        return true;
    }
    // Wider pens are always solid, with round caps and joins, and their stroke includes the end
    // point. The reported box grows by the full width on each side, more than the half-width the
    // stroke reaches.
    QPainter painter(&target->Image());
    painter.setPen(QPen(QtColour(PenPixel(dc, *target, pen.colour)), pen.width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(from.x, from.y, x, y);
    const int r = pen.width;
    dc.Changed(RECT{std::min(from.x, x) - r, std::min(from.y, y) - r, std::max(from.x, x) + r,
                    std::max(from.y, y) + r});
    return true;
}

bool Rectangle(DC& dc, int left, int top, int right, int bottom) {
    HBITMAP target = dc.Target();
    if (!target) return false;
    // Normalising first lets callers give the corners in either order.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const Pen pen = dc.GetPen();
    const Brush brush = dc.GetBrush();
    // With a null pen only the brush is painted, one pixel short on the right and bottom:
    // Rectangle(0, 0, 4, 3) fills columns 0–2 of rows 0–1.
    if (pen.style == PS_NULL) {
        FillArea(dc, RECT{left, top, right - 1, bottom - 1}, brush);
        return true;
    }
    if (pen.width <= 1) {
        // For the same (0, 0, 4, 3), the interior is columns 1–2 of row 1. The strips below cover
        // row 0, row 2, column 0 and column 3, each pixel once.
        FillArea(dc, RECT{left + 1, top + 1, right - 1, bottom - 1}, brush);
        // A zero width or height leaves nothing to frame.
        if (right - left < 1 || bottom - top < 1) return true;
        if (DashPattern(pen.style).empty()) {
            const COLORREF c = pen.colour;
            FillSolid(dc, RECT{left, top, right, top + 1}, c);
            FillSolid(dc, RECT{left, bottom - 1, right, bottom}, c);
            FillSolid(dc, RECT{left, top + 1, left + 1, bottom - 1}, c);
            FillSolid(dc, RECT{right - 1, top + 1, right, bottom - 1}, c);
        } else {
            // Each LineTo leaves out its end, so each corner is plotted once and the last side
            // stops at the starting corner. The dash pattern restarts on every side. Restoring the
            // position leaves the caller's current position unchanged by Rectangle.
            const POINT saved = dc.GetCurrentPosition();
            MoveToEx(dc, left, top);
            LineTo(dc, right - 1, top);
            LineTo(dc, right - 1, bottom - 1);
            LineTo(dc, left, bottom - 1);
            LineTo(dc, left, top);
            dc.SetCurrentPosition(saved);
        }
        return true;
    }
    const int n = pen.width;
    // A pen of width n reaches n / 2 outside the bounds, or lies wholly inside them for
    // PS_INSIDEFRAME. For n = 3 and bounds (10, 10, 20, 20), outer is (9, 9, 21, 21) and inner
    // (12, 12, 18, 18); inside-frame gives (10, 10, 20, 20) and (13, 13, 17, 17). Wide borders are
    // solid whatever the dash style.
    const int a = pen.style == PS_INSIDEFRAME ? 0 : n / 2;
    const RECT outer{left - a, top - a, right + a, bottom + a};
    const RECT inner{outer.left + n, outer.top + n, outer.right - n, outer.bottom - n};
    // When the bounds are narrower than two pen widths, inner and the side strips come out
    // inverted and FillArea skips them, while the top and bottom strips overlap.
    FillArea(dc, inner, brush);
    const COLORREF c = pen.colour;
    FillSolid(dc, RECT{outer.left, outer.top, outer.right, outer.top + n}, c);
    FillSolid(dc, RECT{outer.left, outer.bottom - n, outer.right, outer.bottom}, c);
    FillSolid(dc, RECT{outer.left, outer.top + n, outer.left + n, outer.bottom - n}, c);
    FillSolid(dc, RECT{outer.right - n, outer.top + n, outer.right, outer.bottom - n}, c);
    return true;
}

bool Ellipse(DC& dc, int left, int top, int right, int bottom) {
    HBITMAP target = dc.Target();
    if (!target) return false;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // Zero-sized bounds succeed without drawing or reporting.
    if (right - left < 1 || bottom - top < 1) return true;
    const Pen& pen = dc.GetPen();
    // A null pattern leaves the interior unpainted.
    const PatternSource pattern(dc, dc.GetBrush(), target->IsMonochrome());
    {
        // The painter lives in its own block, so painting has ended before the change is reported.
        QPainter painter(&target->Image());
        // With antialiasing off, every painted pixel is exactly the pen or brush colour rather
        // than a blend.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(pattern.IsNull() ? QBrush(Qt::NoBrush) : pattern.ToQBrush());
        if (pen.style == PS_NULL)
            painter.setPen(Qt::NoPen);
        else
            painter.setPen(QPen(QtColour(PenPixel(dc, *target, pen.colour)), std::max(1, pen.width)));
        // The QRect is one pixel narrower and shorter than the bounds, in keeping with the
        // exclusive right and bottom edges.
        painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    // The reported area grows by the whole pen width around the bounds, and by at least 1.
    const int r = std::max(1, pen.width);
    dc.Changed(RECT{left - r, top - r, right + r, bottom + r});
    return true;
}

bool FillRect(DC& dc, const RECT& rect, const Brush& brush) {
    // An empty rectangle succeeds before any transfer, so a missing target does not fail here.
    if (rect.IsEmpty()) return true;
    return PatBltWithBrush(dc, rect, brush, PATCOPY);
}

bool FrameRect(DC& dc, const RECT& rect, const Brush& brush) {
    // The target is checked before emptiness, so unlike FillRect this fails without a target even
    // for an empty rectangle.
    if (!dc.Target()) return false;
    if (rect.IsEmpty()) return true;
    const RECT& r = rect;
    // Draws a one-pixel frame in the brush. The bottom row and right column are skipped when the
    // rectangle is one pixel high or wide, since they would repaint the top row or left column.
    // The side strips in between are then inverted, and FillArea skips them.
    FillArea(dc, RECT{r.left, r.top, r.right, r.top + 1}, brush);
    if (r.bottom - r.top > 1) FillArea(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush);
    FillArea(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush);
    if (r.right - r.left > 1) FillArea(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush);
    return true;
}

}  // namespace gdi
