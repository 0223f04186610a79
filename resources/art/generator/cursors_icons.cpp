#include "resources/art/generator/canvas.h"
#include "resources/art/generator/catalogue.h"
#include "resources/art/generator/glyphs.h"
#include "resources/art/generator/style.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {

// A pointing hand, the index finger up, outlined in ink on the magenta key.
gdi::HBITMAP Hand() {
    Canvas canvas(32, 32, kMagentaKey);
    const std::vector<PointF> outline = {{9, 1},   {12, 1},  {13, 3},  {13, 11}, {15, 10}, {17, 11},
                                         {18, 12}, {20, 11}, {22, 12}, {23, 13}, {25, 13}, {27, 15},
                                         {27, 23}, {25, 28}, {24, 31}, {11, 31}, {10, 28}, {4, 21},
                                         {3, 18},  {4, 16},  {6, 16},  {8, 18},  {8, 3}};
    canvas.Polygon(outline, kInk);
    // The same outline pulled in by about a pixel and a half makes the glove.
    const std::vector<PointF> inside = {{10, 2.5},    {11.5, 2.5},  {11.8, 3.5},  {11.8, 13},   {15, 11.6},
                                        {16.6, 12.4}, {17.6, 13.6}, {20, 12.6},   {21.6, 13.4}, {22.6, 14.6},
                                        {24.6, 14.6}, {25.6, 15.8}, {25.6, 22.8}, {23.8, 27.4}, {22.8, 29.6},
                                        {12.4, 29.6}, {11.4, 27.2}, {5.4, 20.4},  {4.6, 18.2},  {5.2, 17.4},
                                        {6.2, 17.6},  {9.6, 21},    {9.6, 3.5}};
    canvas.Polygon(inside, kWhite);
    // Knuckle creases.
    canvas.Fill({14, 14, 15, 19}, kPaperShade);
    canvas.Fill({18, 15, 19, 19}, kPaperShade);
    canvas.Fill({22, 16, 23, 19}, kPaperShade);
    return canvas.Bitmap();
}

// Lengths of the icons are given on a 32-pixel grid and placed on the icon's own pixels, so every
// size is drawn afresh at its resolution instead of being scaled from another size.
class IconGrid {
public:
    explicit IconGrid(int size) : k_(size / 32.0) {}
    int operator()(double v) const { return static_cast<int>(std::lround(v * k_)); }
    PointF operator()(PointF p) const { return {p.x * k_, p.y * k_}; }
    Box operator()(Box b) const { return {b.left * k_, b.top * k_, b.width * k_, b.height * k_}; }
    std::vector<PointF> operator()(std::initializer_list<PointF> points) const {
        std::vector<PointF> placed;
        for (const PointF& p : points) placed.push_back((*this)(p));
        return placed;
    }
    // A rectangle at least one pixel wide and high, so thin lines survive the smallest size.
    gdi::RECT Rect(double left, double top, double right, double bottom) const {
        const int l = (*this)(left);
        const int t = (*this)(top);
        return {l, t, std::max(l + 1, (*this)(right)), std::max(t + 1, (*this)(bottom))};
    }
    double Scale() const { return k_; }

private:
    double k_;
};

}  // namespace

gdi::HBITMAP ProgramIcon(char sign, int size) {
    const IconGrid g(size);
    Canvas canvas(size, size, kMagentaKey);
    // The bevel keeps whole pixels: one at 32 pixels and below, more on the larger sizes.
    const int b = std::max(1, g(1));
    canvas.Disc(0, 0, size, size, kInk);
    canvas.Disc(b, b, size - b, size - b, kNormal.dark);
    canvas.Disc(b, b, size - 3 * b, size - 3 * b, kNormal.light);
    canvas.Disc(3 * b, 3 * b, size - 3 * b, size - 3 * b, kNormal.face);
    switch (sign) {
    case 'V':  // the player: a play triangle
        DrawTriangle(canvas, g(Box{9, 8, 16, 16}), Direction::Right, kAccent);
        break;
    case 'T':  // the project manager: the emblem's T
        canvas.Polygon(g({{8, 8}, {24, 8}, {24, 12}, {18, 12}, {18, 25}, {14, 25}, {14, 12}, {8, 12}}),
                       kAccent);
        break;
    case 'E': {  // the editor: a page with lines and a pencil
        canvas.Fill(g.Rect(8, 6, 21, 25), kWhite);
        // At least a pixel of paper between two lines.
        const double step = std::max(3.0, 2 / g.Scale());
        for (double y = 10; y < 23; y += step) canvas.Fill(g.Rect(10, y, 19, y + 1), kPaperShade);
        canvas.Bar(g(PointF{24, 9}), g(PointF{14, 21}), std::max(2.0, 4 * g.Scale()), kAccent);
        canvas.Polygon(g({{13, 19}, {16, 22}, {12, 23}}), kInk);
        break;
    }
    case 'R':  // the animation builder: a film strip
        canvas.Fill(g.Rect(7, 7, 25, 25), kInk);
        for (int y = 8; y < 24; y += 4) {
            canvas.Fill(g.Rect(8, y, 10, y + 2), kWhite);
            canvas.Fill(g.Rect(22, y, 24, y + 2), kWhite);
        }
        canvas.Fill(g.Rect(11, 9, 21, 15), kAccent);
        canvas.Fill(g.Rect(11, 17, 21, 23), kNormal.light);
        break;
    case 'Q': {  // the rectangle tool: a dashed selection with corner handles
        const gdi::RECT frame = g.Rect(8, 9, 24, 23);
        for (int inset = 0; inset < b; ++inset)
            DrawFrame(canvas, frame.left + inset, frame.top + inset, frame.right - inset,
                      frame.bottom - inset, kWhite);
        for (const auto& [x, y] : {std::pair{7, 8}, {22, 8}, {7, 21}, {22, 21}})
            canvas.Fill(g.Rect(x, y, x + 3, y + 3), kAccent);
        break;
    }
    case 'L':  // the launcher: an arrow out of a box
        canvas.Fill(g.Rect(8, 14, 24, 25), kWhite);
        canvas.Fill(g.Rect(9, 15, 23, 24), kNormal.light);
        DrawArrow(canvas, g(Box{11, 5, 10, 13}), Direction::Up, kAccent);
        break;
    default: break;
    }
    return canvas.Bitmap();
}

const std::vector<ProgramIconName>& ProgramIcons() {
    static const std::vector<ProgramIconName> icons = {{"Vistrel", 'V'},   {"Tavrin", 'T'},
                                                       {"TavrinEd", 'E'},  {"Reelcraft", 'R'},
                                                       {"Rectangle", 'Q'}, {"Launcher", 'L'}};
    return icons;
}

void AddCursorsAndIcons(Catalogue& catalogue) {
    Artwork hand;
    hand.kind = ResourceKind::Cursor;
    hand.names = {"hand"};
    hand.bitmap = Hand();
    hand.transparent = kMagentaKey;
    hand.hotspot = {10, 1};
    catalogue.push_back(std::move(hand));
    for (const auto& [name, sign] : ProgramIcons()) {
        Artwork icon;
        icon.kind = ResourceKind::Icon;
        icon.names = {name};
        icon.bitmap = ProgramIcon(sign, 32);
        icon.transparent = kMagentaKey;
        catalogue.push_back(std::move(icon));
    }
}

Catalogue MakeCatalogue() {
    Catalogue catalogue;
    AddDialogArt(catalogue);
    AddStandardShapes(catalogue);
    AddControlGlyphs(catalogue);
    AddCursorsAndIcons(catalogue);
    AddToolbarIcons(catalogue);
    AddWizardPictures(catalogue);
    return catalogue;
}

}  // namespace art
