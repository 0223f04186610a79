#include "resources/art/generator/canvas.h"
#include "resources/art/generator/catalogue.h"
#include "resources/art/generator/glyphs.h"
#include "resources/art/generator/style.h"

#include <functional>
#include <utility>

namespace art {

namespace {

constexpr int kSize = 16;

// A sheet of paper with a folded top-right corner, outlined in ink.
void Page(Canvas& canvas, int left, int top, int right, int bottom) {
    const int fold = 4;
    canvas.Polygon({{left + 0.0, top + 0.0},
                    {right - fold + 0.0, top + 0.0},
                    {right + 0.0, top + fold + 0.0},
                    {right + 0.0, bottom + 0.0},
                    {left + 0.0, bottom + 0.0}},
                   kInk);
    canvas.Polygon({{left + 1.0, top + 1.0},
                    {right - fold - 0.5, top + 1.0},
                    {right - 1.0, top + fold + 0.5},
                    {right - 1.0, bottom - 1.0},
                    {left + 1.0, bottom - 1.0}},
                   kWhite);
    canvas.Polygon({{right - fold + 0.0, top + 0.0},
                    {right - fold + 0.0, top + fold + 0.0},
                    {right + 0.0, top + fold + 0.0}},
                   kPaperShade);
}

// Lines of text on a page, in the family's light blue.
void TextLines(Canvas& canvas, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; y += 2) canvas.Fill({left, y, right, y + 1}, kNormal.light);
}

// The amber plus that marks the commands adding an object to the script.
void AddBadge(Canvas& canvas) {
    canvas.Fill({11, 8, 14, 16}, kInk);
    canvas.Fill({8, 11, 16, 14}, kInk);
    canvas.Fill({12, 9, 13, 15}, kAccent);
    canvas.Fill({9, 12, 15, 13}, kAccent);
}

void New(Canvas& canvas) {
    Page(canvas, 2, 0, 13, 16);
    // A spark: the page is fresh.
    canvas.Fill({4, 9, 9, 10}, kAccent);
    canvas.Fill({6, 7, 7, 12}, kAccent);
}

void Open(Canvas& canvas) {
    // The folder's back with its tab, then the front flap tilted open.
    canvas.Fill({0, 3, 7, 5}, kInk);
    canvas.Fill({0, 4, 15, 14}, kInk);
    canvas.Fill({1, 5, 14, 13}, kAccentDark);
    canvas.Polygon({{3, 7}, {16, 7}, {13, 14}, {0, 14}}, kInk);
    canvas.Polygon({{4, 8}, {14.6, 8}, {12.3, 13}, {1.6, 13}}, kAccent);
}

void Save(Canvas& canvas) {
    // A floppy disk in the button blue: label, body and the metal shutter.
    canvas.Fill({1, 1, 15, 15}, kInk);
    canvas.Fill({2, 2, 14, 14}, kNormal.face);
    canvas.Fill({4, 2, 12, 7}, kWhite);
    canvas.Fill({5, 3, 11, 4}, kNormal.light);
    canvas.Fill({5, 5, 11, 6}, kNormal.light);
    canvas.Fill({5, 9, 11, 14}, kPaper);
    canvas.Fill({6, 10, 8, 13}, kInk);
}

void Cut(Canvas& canvas) {
    // Scissors: two blades crossing above two amber handles.
    canvas.Bar({4.5, 0.5}, {10.5, 10.5}, 1.8, kInk);
    canvas.Bar({11.5, 0.5}, {5.5, 10.5}, 1.8, kInk);
    canvas.Round(4.5, 12, 3.3, kInk);
    canvas.Round(11.5, 12, 3.3, kInk);
    canvas.Round(4.5, 12, 2.3, kAccent);
    canvas.Round(11.5, 12, 2.3, kAccent);
    canvas.Round(4.5, 12, 1.1, kMagentaKey);
    canvas.Round(11.5, 12, 1.1, kMagentaKey);
}

void Copy(Canvas& canvas) {
    Page(canvas, 1, 0, 10, 11);
    TextLines(canvas, 3, 4, 7, 9);
    Page(canvas, 6, 5, 15, 16);
    TextLines(canvas, 8, 9, 12, 14);
}

void Paste(Canvas& canvas) {
    // A clipboard in amber with its clip, and a page on it.
    canvas.Fill({1, 2, 13, 16}, kInk);
    canvas.Fill({2, 3, 12, 15}, kAccentDark);
    canvas.Fill({4, 1, 10, 4}, kInk);
    canvas.Fill({5, 2, 9, 3}, kPaperShade);
    Page(canvas, 6, 6, 16, 16);
    TextLines(canvas, 8, 10, 12, 15);
}

void Undo(Canvas& canvas) { DrawUndo(canvas, {1, 2, 14, 13}, kNormal.face, kMagentaKey); }

void AddAnimation(Canvas& canvas) {
    // A strip of film: sprocket holes and two frames.
    canvas.Fill({1, 1, 12, 13}, kInk);
    for (int y = 2; y < 12; y += 3) {
        canvas.Fill({2, y, 3, y + 2}, kWhite);
        canvas.Fill({10, y, 11, y + 2}, kWhite);
    }
    canvas.Fill({4, 2, 9, 6}, kNormal.light);
    canvas.Fill({4, 7, 9, 12}, kAccent);
    AddBadge(canvas);
}

void AddButton(Canvas& canvas) {
    // A raised button face with its bevel.
    canvas.Fill({0, 2, 14, 11}, kInk);
    canvas.Fill({1, 3, 13, 10}, kNormal.dark);
    canvas.Fill({1, 3, 12, 9}, kNormal.light);
    canvas.Fill({2, 4, 12, 9}, kNormal.face);
    canvas.Fill({4, 6, 10, 7}, kWhite);
    AddBadge(canvas);
}

void AddImage(Canvas& canvas) {
    // A framed landscape: sky, sun and a hill.
    canvas.Fill({0, 1, 14, 13}, kInk);
    canvas.Fill({1, 2, 13, 12}, kNormal.light);
    canvas.Round(9.5, 5, 1.8, kAccent);
    canvas.Polygon({{1, 12}, {1, 9}, {5, 5}, {10, 12}}, kNormal.face);
    AddBadge(canvas);
}

void AddPage(Canvas& canvas) {
    Page(canvas, 1, 0, 12, 15);
    canvas.Fill({3, 3, 7, 5}, kNormal.face);
    TextLines(canvas, 3, 7, 10, 14);
    AddBadge(canvas);
}

void AddSound(Canvas& canvas) {
    // A loudspeaker and its sound waves, above the badge.
    canvas.Fill({0, 3, 3, 8}, kInk);
    canvas.Polygon({{2, 3}, {7, 0}, {7, 11}, {2, 8}}, kInk);
    canvas.Fill({1, 4, 3, 7}, kNormal.face);
    canvas.Polygon({{3, 4}, {6, 2}, {6, 9}, {3, 7}}, kNormal.face);
    canvas.Fill({9, 3, 10, 8}, kAccent);
    canvas.Fill({11, 1, 12, 7}, kAccent);
    canvas.Fill({13, 0, 14, 6}, kAccent);
    AddBadge(canvas);
}

void AddTextbox(Canvas& canvas) {
    // A text field: an outlined box with lines and the caret.
    canvas.Fill({0, 1, 14, 13}, kInk);
    canvas.Fill({1, 2, 13, 12}, kWhite);
    canvas.Fill({2, 4, 10, 5}, kNormal.face);
    canvas.Fill({2, 7, 7, 8}, kNormal.face);
    canvas.Fill({8, 6, 9, 10}, kInk);
    AddBadge(canvas);
}

void AddTextstyle(Canvas& canvas) {
    // A bold letter A over an amber underline.
    canvas.Polygon({{1, 12}, {5, 0}, {8, 0}, {12, 12}, {9.5, 12}, {8.7, 9.5}, {4.3, 9.5}, {3.5, 12}}, kInk);
    canvas.Polygon({{5, 7.5}, {6.5, 3}, {8, 7.5}}, kMagentaKey);
    canvas.Fill({0, 13, 9, 15}, kAccent);
    AddBadge(canvas);
}

void AddCommand(Canvas& canvas) {
    // A lightning bolt: something happens.
    canvas.Polygon({{6, 0}, {12, 0}, {9, 5}, {13, 5}, {4, 16}, {6, 8}, {2, 8}}, kInk);
    canvas.Polygon({{6.8, 1}, {10.4, 1}, {7.3, 6}, {11, 6}, {6.2, 12.6}, {7.4, 7}, {3.6, 7}}, kAccent);
}

void ModifyObject(Canvas& canvas) {
    // A pencil over an object.
    canvas.Fill({0, 5, 11, 16}, kInk);
    canvas.Fill({1, 6, 10, 15}, kNormal.face);
    canvas.Bar({14, 2}, {5, 11}, 3.2, kInk);
    canvas.Bar({13.6, 2.4}, {6, 10}, 1.6, kAccent);
    canvas.Polygon({{3, 13}, {4, 10}, {6, 12}}, kInk);
}

void ObjectDefinition(Canvas& canvas) {
    // A magnifying glass looking at the definition.
    canvas.Round(6, 6, 5.6, kInk);
    canvas.Round(6, 6, 4.2, kNormal.light);
    canvas.Round(5, 5, 1.6, kWhite);
    canvas.Bar({9.5, 9.5}, {14.5, 14.5}, 3, kInk);
    canvas.Bar({10.5, 10.5}, {14, 14}, 1.2, kAccent);
}

void GoBack(Canvas& canvas) {
    DrawArrow(canvas, {0, 1, 15, 14}, Direction::Left, kInk);
    DrawArrow(canvas, {1.6, 3, 12.4, 10}, Direction::Left, kNormal.face);
}

void InteractiveDesign(Canvas& canvas) {
    // A screen with objects and the play sign: design while the show runs.
    canvas.Fill({0, 1, 16, 13}, kInk);
    canvas.Fill({1, 2, 15, 12}, kNormal.face);
    canvas.Fill({2, 3, 6, 6}, kNormal.light);
    DrawTriangle(canvas, {6, 4, 8, 7}, Direction::Right, kAccent);
    canvas.Fill({6, 13, 10, 15}, kInk);
    canvas.Fill({3, 15, 13, 16}, kInk);
}

void Print(Canvas& canvas) {
    // A printer: the paper above, the body in paper shades, the amber light.
    canvas.Fill({3, 0, 13, 7}, kInk);
    canvas.Fill({4, 1, 12, 7}, kWhite);
    canvas.Fill({0, 6, 16, 14}, kInk);
    canvas.Fill({1, 7, 15, 13}, kPaperShade);
    canvas.Fill({1, 7, 15, 9}, kPaper);
    canvas.Fill({12, 10, 14, 11}, kAccent);
    canvas.Fill({3, 11, 13, 16}, kInk);
    canvas.Fill({4, 12, 12, 15}, kWhite);
    canvas.Fill({5, 13, 11, 14}, kNormal.light);
}

void HelpContents(Canvas& canvas) {
    canvas.Round(8, 8, 7.6, kInk);
    canvas.Round(8, 8, 6.6, kNormal.face);
    canvas.Text("?", {0, 0, kSize, kSize}, 13, true, kWhite);
}

}  // namespace

void AddToolbarIcons(Catalogue& catalogue) {
    // Named "Tool" + the name of the editor's action, so that the window finds each by its action.
    const std::pair<const char*, std::function<void(Canvas&)>> icons[] = {
        {"New", New},
        {"Open", Open},
        {"Save", Save},
        {"Cut", Cut},
        {"Copy", Copy},
        {"Paste", Paste},
        {"Undo", Undo},
        {"AddAnimation", AddAnimation},
        {"AddButton", AddButton},
        {"AddImage", AddImage},
        {"AddPage", AddPage},
        {"AddSound", AddSound},
        {"AddTextbox", AddTextbox},
        {"AddTextstyle", AddTextstyle},
        {"AddCommand", AddCommand},
        {"ModifyObject", ModifyObject},
        {"ObjectDefinition", ObjectDefinition},
        {"GoBack", GoBack},
        {"InteractiveDesign", InteractiveDesign},
        {"Print", Print},
        {"HelpContents", HelpContents},
    };
    for (const auto& [name, draw] : icons) {
        Canvas canvas(kSize, kSize, kMagentaKey);
        draw(canvas);
        Artwork icon;
        icon.kind = ResourceKind::Icon;
        icon.names = {std::string("Tool") + name};
        icon.bitmap = canvas.Bitmap();
        icon.transparent = kMagentaKey;
        catalogue.push_back(std::move(icon));
    }
}

}  // namespace art
