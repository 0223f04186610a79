#pragma once

// Where the bitmap buttons get their pictures, by the names that captions give.

#include "platform/gdi/bitmap.h"

#include <functional>
#include <string>

// Looks up one of the program's built-in pictures by its whole name ("<OKN", "=C", ">LOGO",
// "BGD.B4"); null when there is none. Letter case does not matter to the lookup.
using BuiltinBitmapLookup = std::function<gdi::HBITMAP(const std::string& name)>;

// For tests: the lookup of built-in pictures while the object lives, then the one before it
// again. The default (and an empty lookup) reads the program's bitmap resources
// (medialib/images/builtin_resources.h), which a program has when it links tavrin_builtin_art.
class ScopedBuiltinBitmapLookup {
public:
    explicit ScopedBuiltinBitmapLookup(BuiltinBitmapLookup lookup);
    ~ScopedBuiltinBitmapLookup();
    ScopedBuiltinBitmapLookup(const ScopedBuiltinBitmapLookup&) = delete;
    ScopedBuiltinBitmapLookup& operator=(const ScopedBuiltinBitmapLookup&) = delete;

private:
    BuiltinBitmapLookup m_previous;
};

// A built-in picture through the lookup in force.
gdi::HBITMAP LookupBuiltinBitmap(const std::string& name);

// The picture a caption names:
// - "<" + name: a bitmap of the program; ">" + name: the program's 8-bit bitmap (its palette is
//   not used by buttons); "=" + name: one of the shared glyphs (check box, radio, arrows,
//   patterns), which this suite keeps among its own built-in pictures;
// - anything else: an image file, read by LoadImageFile (image_file.h). A relative name is
//   taken in the program folder; "X:" names and absolute paths are used as they are.
// Null when the name is empty or nothing can be loaded; the caller owns the result.
gdi::HBITMAP LoadButtonBitmap(const std::string& name);
