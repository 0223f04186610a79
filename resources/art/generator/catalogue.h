#pragma once

// Every piece of built-in artwork, with the names it is stored under.

#include "medialib/images/builtin_resources.h"
#include "platform/gdi/bitmap.h"

#include <string>
#include <vector>

namespace art {

struct Artwork {
    ResourceKind kind = ResourceKind::Bitmap;
    std::vector<std::string> names;  // the first is the main name; the others are aliases
    gdi::HBITMAP bitmap;
    // Cursors and icons: pixels of this colour become transparent.
    gdi::COLORREF transparent = 0xFFFFFFFF;
    gdi::POINT hotspot;
};

using Catalogue = std::vector<Artwork>;

// "BGD.B4", "THINK.B4", the dialog button faces, the logos and the small pictures.
void AddDialogArt(Catalogue& catalogue);
// The standard button shapes: square, round and oval, seven symbols, three states.
void AddStandardShapes(Catalogue& catalogue);
// The "=" glyphs (check boxes, radio buttons, repeat arrows, patterns) and the Layout palette.
void AddControlGlyphs(Catalogue& catalogue);
// The editor's toolbar icons, 16 × 16: "ToolNew", "ToolOpen", ... after the actions they show.
void AddToolbarIcons(Catalogue& catalogue);
// The wizard's pictures of the nine kinds of application, 64 × 48: "<WIZ" + the kind's bitmap
// name ("<WIZSTANDARD", "<WIZNET", ...).
void AddWizardPictures(Catalogue& catalogue);
// The "hand" cursor and the programs' icons.
void AddCursorsAndIcons(Catalogue& catalogue);

Catalogue MakeCatalogue();

// A program's icon and the sign drawn on it ('V' the player, 'T' the project manager, ...).
struct ProgramIconName {
    const char* name;
    char sign;
};
const std::vector<ProgramIconName>& ProgramIcons();
// The icon with the sign, drawn at size × size pixels (32 for the built-in icons).
gdi::HBITMAP ProgramIcon(char sign, int size);

}  // namespace art
