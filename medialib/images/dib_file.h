#pragma once

// DIB files: a 14-byte file header ("BM", file size, two reserved words, offset of the pixel
// rows) followed by the packed DIB block. Writing and loading as a device bitmap are here; the
// reading itself is the BMP reader's (bmp_reader.h).

#include "medialib/images/bmp_reader.h"
#include "medialib/images/dib.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/drawing_objects.h"

#include <string>

// Writes the file header and the whole block (file size = block size + 14, reserved words 0,
// pixel offset = 14 + biSize + colour table). The file is written beside the target and renamed
// over it, so a failure leaves any earlier file intact. False for a malformed DIB or a failed
// write.
bool WriteDibFile(const std::string& path, const PackedDib& dib);

// Reads the file, builds its palette and converts it to a device bitmap with that palette.
// A palette that cannot be built leaves the picture without one. False (outputs null) when the
// file cannot be read or converted.
bool LoadDibFileAsBitmap(const std::string& path, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette);
