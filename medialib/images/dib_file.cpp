/*
 * Writes a checked DIB behind a 14-byte file header through an atomic writer, and loads a DIB file
 * as a device bitmap together with its palette.
 */
#include "medialib/images/dib_file.h"

#include "base/atomic_write.h"
#include "base/little_endian.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/path_util.h"

bool WriteDibFile(const std::string& path, const PackedDib& dib) {
    const auto layout = CheckDib(dib);
    // Bounding the block keeps the file size, block plus 14, within the 32-bit field.
    if (!layout || dib.Size() > 0xFFFFFFFFu - kBitmapFileHeaderSize) return false;
    std::uint8_t header[kBitmapFileHeaderSize] = {};
    WriteLe16(header, kBitmapSignature);
    WriteLe32(header + 2, static_cast<std::uint32_t>(dib.Size() + kBitmapFileHeaderSize));
    // The pixel offset comes from CheckDib's layout, so it matches the offset the DIB accessors
    // compute.
    WriteLe32(header + 10, static_cast<std::uint32_t>(kBitmapFileHeaderSize + layout->bitsOffset));

    AtomicFileWriter file;
    // Evaluation stops at the first failure, so Commit runs only after both writes succeed.
    return file.Open(NativeSavePath(path)) && file.Write(header, kBitmapFileHeaderSize) &&
           file.Write(dib.Data(), dib.Size()) && file.Commit();
}

bool LoadDibFileAsBitmap(const std::string& path, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // The outputs are cleared first so that every false return leaves them null.
    bitmap = nullptr;
    palette = nullptr;
    auto dib = ReadDibFile(path);
    if (!dib) return false;
    gdi::HPALETTE built = CreateDibPalette(*dib);
    // A null palette from CreateDibPalette does not stop the conversion.
    gdi::HBITMAP converted = DibToBitmap(*dib, built);
    if (!converted) return false;
    bitmap = std::move(converted);
    palette = std::move(built);
    return true;
}
