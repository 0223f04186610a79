/*
 * Loads button pictures by name. Names starting with '<', '>' or '=' go to a replaceable built-in
 * lookup, and all other names are resolved as program file paths and loaded from disk. The lookup
 * defaults to the program's resources; a scoped object swaps it and restores the previous one when
 * destroyed.
 */
#include "medialib/buttons/button_bitmaps.h"

#include "medialib/images/builtin_resources.h"
#include "medialib/images/image_file.h"
#include "medialib/images/path_util.h"

#include <utility>

namespace {

// ">" names are 8-bit pictures with a palette, which a button does not use.
gdi::HBITMAP ProgramBitmap(const std::string& name) {
    // A '>' name tries the 8-bit loader first, keeping the bitmap and dropping the palette, and
    // falls back to the plain bitmap resource if that fails.
    if (name[0] == '>') {
        gdi::HBITMAP bitmap;
        gdi::HPALETTE palette;
        if (LoadB8Resource(name, bitmap, palette)) return bitmap;
    }
    return LoadBitmapResource(name);
}

BuiltinBitmapLookup& Lookup() {
    static BuiltinBitmapLookup lookup = ProgramBitmap;
    return lookup;
}

}  // namespace

ScopedBuiltinBitmapLookup::ScopedBuiltinBitmapLookup(BuiltinBitmapLookup lookup)
    : m_previous(std::exchange(Lookup(), lookup ? std::move(lookup) : ProgramBitmap)) {}

ScopedBuiltinBitmapLookup::~ScopedBuiltinBitmapLookup() { Lookup() = std::move(m_previous); }

gdi::HBITMAP LookupBuiltinBitmap(const std::string& name) {
    if (name.empty()) return nullptr;
    return Lookup()(name);
}

gdi::HBITMAP LoadButtonBitmap(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name[0] == '<' || name[0] == '>' || name[0] == '=') return LookupBuiltinBitmap(name);
    const std::string path = ProgramFilePath(name);
    gdi::HBITMAP bitmap;
    gdi::HPALETTE palette;
    // A failed load gives null, and the loaded palette is not used.
    if (!LoadImageFile(path, bitmap, palette)) return nullptr;
    return bitmap;
}
