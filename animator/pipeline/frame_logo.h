#pragma once

// The logo drawn on every frame of a created animation and on the image shown in the view: at
// (x, y), opaque, or leaving out its transparent colour (the colour at the logo's pixel (0, 0) or
// the chosen one). A logo that cannot be loaded draws nothing.

#include "animator/project/reelcraft_doc.h"
#include "medialib/images/mask_bmp.h"
#include "platform/gdi/bitmap.h"

class FrameLogo {
public:
    // Loads and prepares the logo for the options ("<" names are the program's bitmaps).
    void Prepare(const LogoOptions& options);
    // Draws onto the picture; false when nothing was drawn (logo off or not loaded).
    bool DrawOn(const gdi::HBITMAP& picture) const;
    bool IsLoaded() const { return plain_ != nullptr; }

private:
    LogoOptions options_;
    gdi::HBITMAP plain_;
    mutable CMaskBmp masked_;
};

// The picture of an image name: the program's bitmap for "<" names, else the image readers.
gdi::HBITMAP LoadPicture(const std::string& name);
