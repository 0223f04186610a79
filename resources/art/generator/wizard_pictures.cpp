#include "resources/art/generator/canvas.h"
#include "resources/art/generator/catalogue.h"
#include "resources/art/generator/glyphs.h"
#include "resources/art/generator/style.h"

#include <functional>
#include <utility>

namespace art {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// An outlined box: ink edge, then the fill.
void Boxed(Canvas& canvas, int left, int top, int right, int bottom, COLORREF fill) {
    canvas.Fill({left, top, right, bottom}, kInk);
    canvas.Fill({left + 1, top + 1, right - 1, bottom - 1}, fill);
}

void Lines(Canvas& canvas, int left, int top, int right, int bottom, int step, COLORREF colour) {
    for (int y = top; y < bottom; y += step) canvas.Fill({left, y, right, y + 1}, colour);
}

// A program window: the title bar in the button blue with an amber close box, white inside.
void Window(Canvas& canvas, int left, int top, int right, int bottom) {
    Boxed(canvas, left, top, right, bottom, kWhite);
    canvas.Fill({left + 1, top + 1, right - 1, top + 6}, kNormal.face);
    canvas.Fill({right - 6, top + 2, right - 2, top + 5}, kAccent);
}

void Standard(Canvas& canvas) {
    Window(canvas, 6, 4, 58, 44);
    // Two buttons and a picture: the plain start of any application.
    Boxed(canvas, 11, 15, 29, 23, kNormal.face);
    Boxed(canvas, 11, 27, 29, 35, kNormal.face);
    canvas.Fill({14, 18, 26, 20}, kWhite);
    canvas.Fill({14, 30, 26, 32}, kWhite);
    Boxed(canvas, 34, 14, 53, 38, kNormal.light);
    canvas.Round(47, 20, 3, kAccent);
    canvas.Polygon({{35, 37}, {35, 31}, {41, 24}, {50, 37}}, kNormal.face);
}

void Net(Canvas& canvas) {
    Window(canvas, 4, 4, 60, 44);
    // The address line and a globe.
    Boxed(canvas, 8, 12, 56, 17, kPaper);
    canvas.Fill({10, 14, 30, 15}, kPaperDeep);
    canvas.Round(32, 30, 11, kInk);
    canvas.Round(32, 30, 10, kNormal.face);
    canvas.Fill({22, 29, 42, 31}, kAccent);
    canvas.Fill({31, 20, 33, 40}, kAccent);
    canvas.Ring(26, 20, 39, 41, 1, kAccent);
}

void Present(Canvas& canvas) {
    // A screen on a stand with a bar chart.
    canvas.Fill({8, 4, 56, 7}, kInk);
    Boxed(canvas, 11, 7, 53, 36, kWhite);
    canvas.Fill({17, 26, 23, 33}, kNormal.face);
    canvas.Fill({27, 19, 33, 33}, kAccent);
    canvas.Fill({37, 13, 43, 33}, kNormal.face);
    canvas.Fill({30, 36, 34, 42}, kInk);
    canvas.Bar({32, 41}, {20, 46}, 2.5, kInk);
    canvas.Bar({32, 41}, {44, 46}, 2.5, kInk);
}

void Picture(Canvas& canvas) {
    // An open book: a picture on the left page, text on the right.
    canvas.Polygon({{4, 8}, {32, 11}, {60, 8}, {60, 42}, {32, 45}, {4, 42}}, kInk);
    canvas.Polygon({{5.5, 9.6}, {31, 12.4}, {31, 43.4}, {5.5, 40.6}}, kWhite);
    canvas.Polygon({{33, 12.4}, {58.5, 9.6}, {58.5, 40.6}, {33, 43.4}}, kWhite);
    Boxed(canvas, 9, 15, 28, 34, kNormal.light);
    canvas.Round(22, 20, 2.5, kAccent);
    canvas.Polygon({{10, 33}, {10, 28}, {16, 22}, {25, 33}}, kNormal.face);
    Lines(canvas, 37, 16, 55, 38, 4, kNormal.face);
}

void Help(Canvas& canvas) {
    // A page of answers behind a question mark.
    Boxed(canvas, 26, 6, 56, 44, kWhite);
    Lines(canvas, 36, 12, 52, 40, 4, kNormal.light);
    canvas.Round(22, 25, 15, kInk);
    canvas.Round(22, 25, 13.6, kNormal.face);
    canvas.Text("?", {8, 11, 37, 40}, 26, true, kNormal.shadow);
    canvas.Text("?", {7, 10, 36, 39}, 26, true, kAccent);
}

void Slide(Canvas& canvas) {
    // Slides stacked behind one another, the front one with the play sign.
    Boxed(canvas, 20, 4, 58, 30, kNormal.light);
    Boxed(canvas, 13, 11, 51, 37, kPaper);
    Boxed(canvas, 6, 18, 44, 44, kWhite);
    canvas.Fill({7, 19, 43, 24}, kNormal.face);
    DrawTriangle(canvas, {19, 26, 14, 15}, Direction::Right, kAccent);
}

void Bulb(Canvas& canvas) {
    // A résumé: a portrait beside the lines of a life.
    Boxed(canvas, 8, 4, 56, 44, kWhite);
    Boxed(canvas, 12, 9, 29, 29, kNormal.light);
    canvas.Round(20.5, 16, 4, kAccentDark);
    canvas.Polygon({{13, 28}, {14, 24}, {18, 21}, {23, 21}, {27, 24}, {28, 28}}, kNormal.face);
    canvas.Fill({33, 10, 52, 13}, kInk);
    Lines(canvas, 33, 17, 52, 29, 4, kNormal.face);
    Lines(canvas, 12, 33, 52, 41, 4, kPaperShade);
}

void Cartoon(Canvas& canvas) {
    // Three panels of a strip; the middle one speaks.
    for (int i = 0; i < 3; ++i) {
        const int left = 3 + i * 20;
        Boxed(canvas, left, 10, left + 18, 42, i == 1 ? kNormal.light : kPaper);
        canvas.Round(left + 9, 30, 4, kNormal.face);
        canvas.Fill({left + 5, 34, left + 14, 41}, kNormal.face);
    }
    canvas.Disc(24, 3, 42, 16, kInk);
    canvas.Disc(25, 4, 41, 15, kWhite);
    canvas.Polygon({{28, 13}, {33, 13}, {28, 20}}, kInk);
    canvas.Polygon({{29, 13}, {32, 13}, {29, 17}}, kWhite);
    canvas.Fill({28, 8, 38, 9}, kAccent);
    canvas.Fill({28, 10, 35, 11}, kAccent);
}

// One piece of a jigsaw: a square with a knob to the right and one at the bottom, a notch
// at the top and left where the neighbours' knobs go.
void Piece(Canvas& canvas, int left, int top, COLORREF fill, bool knobRight, bool knobDown) {
    constexpr int kPiece = 20;
    Boxed(canvas, left, top, left + kPiece, top + kPiece, fill);
    if (knobRight) {
        canvas.Round(left + kPiece + 1, top + kPiece / 2.0, 4.5, kInk);
        canvas.Round(left + kPiece + 1, top + kPiece / 2.0, 3.5, fill);
    }
    if (knobDown) {
        canvas.Round(left + kPiece / 2.0, top + kPiece + 1, 4.5, kInk);
        canvas.Round(left + kPiece / 2.0, top + kPiece + 1, 3.5, fill);
    }
}

void Puzzle(Canvas& canvas) {
    Piece(canvas, 10, 3, kNormal.face, true, true);
    Piece(canvas, 34, 3, kAccent, false, true);
    Piece(canvas, 10, 26, kNormal.light, true, false);
    // The last piece lies aside, turned, still to be placed.
    canvas.Polygon({{38, 30}, {54, 26}, {58, 42}, {42, 46}}, kInk);
    canvas.Polygon({{39.5, 31}, {53, 27.6}, {56.5, 41}, {43, 44.4}}, kNormal.face);
}

}  // namespace

void AddWizardPictures(Catalogue& catalogue) {
    const std::pair<const char*, std::function<void(Canvas&)>> pictures[] = {
        {"STANDARD", Standard}, {"NET", Net},   {"PRESENT", Present}, {"PICTURE", Picture}, {"HELP", Help},
        {"SLIDE", Slide},       {"BULB", Bulb}, {"CARTOON", Cartoon}, {"PUZZLE", Puzzle},
    };
    for (const auto& [name, draw] : pictures) {
        Canvas canvas(kWidth, kHeight, kPaper);
        draw(canvas);
        Artwork picture;
        picture.names = {std::string("<WIZ") + name};
        picture.bitmap = canvas.Bitmap();
        catalogue.push_back(std::move(picture));
    }
}

}  // namespace art
