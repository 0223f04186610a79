/*
 * Maps a picture name to a reader by its upper-cased extension and turns the result into a device
 * bitmap and, for most kinds, a palette. LoadImageFile finds the matching entry in kImageKinds,
 * nulls both outputs and calls that reader. The TIFF, TGA and GIF readers return a packed DIB,
 * which FinishDib converts by building the palette first and then the bitmap. The BMP, PCX, B4 and
 * B8 paths produce the bitmap themselves, and JPEG converts its own 24-bit DIB without a palette.
 */
#include "medialib/images/image_file.h"

#include "medialib/images/bmp_reader.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/dib_file.h"
#include "medialib/images/gif_reader.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/jpeg_reader.h"
#include "medialib/images/path_util.h"
#include "medialib/images/pcx_format.h"
#include "medialib/images/pcx_reader.h"
#include "medialib/images/tga_reader.h"
#include "medialib/images/tiff_reader.h"
#include "platform/gdi/device_context.h"

#include <QString>

// The readers check ImageSizeAllowed before they allocate. These asserts keep that check from
// accepting a picture the bitmap layer would then refuse.
static_assert(kMaxImagePixels == static_cast<std::uint64_t>(gdi::kMaxBitmapPixels));
static_assert(kMaxImageSide <= static_cast<std::uint64_t>(gdi::kMaxBitmapSide));

namespace {

// A DIB-producing reader's result: palette from the colour table, then the device bitmap.
bool FinishDib(std::optional<PackedDib>& dib, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // The readers' return codes are dropped by the callers, so every failure, whatever its code,
    // shows up here only as an empty dib and becomes false.
    if (!dib) return false;
    // The palette comes from the DIB's colour table and is made before the bitmap because
    // DibToBitmap takes it as an argument.
    gdi::HPALETTE made = CreateDibPalette(*dib);
    gdi::HBITMAP result = DibToBitmap(*dib, made);
    // The packed DIB is released whether or not the conversion worked, so only the device bitmap
    // is kept.
    dib.reset();
    if (!result) return false;
    // The outputs are written only after success. Through LoadImageFile a failure therefore leaves
    // both of them null.
    bitmap = std::move(result);
    palette = std::move(made);
    return true;
}

bool ReadDib(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    return LoadDibFileAsBitmap(name, bitmap, palette);
}

bool ReadPcx(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // The device context is made for this call only and is passed to the PCX reader; anything but
    // pcx::kOk counts as failure.
    auto dc = gdi::CreateCompatibleDC(nullptr);
    return LoadPcxFile(*dc, name, bitmap, palette) == pcx::kOk;
}

bool ReadPcxResource(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    auto dc = gdi::CreateCompatibleDC(nullptr);
    return LoadPcxResource(*dc, name, bitmap, palette) == pcx::kOk;
}

// A B4 resource has no palette, so the palette output keeps the null that LoadImageFile gave it.
bool ReadB4(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE&) {
    bitmap = LoadBitmapResource(name);
    return bitmap != nullptr;
}

bool ReadB8(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    return LoadB8Resource(name, bitmap, palette);
}

bool ReadTiff(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    std::optional<PackedDib> dib;
    ReadTiffFile(name, dib);
    return FinishDib(dib, bitmap, palette);
}

bool ReadTga(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    std::optional<PackedDib> dib;
    ReadTgaFile(name, dib);
    return FinishDib(dib, bitmap, palette);
}

bool ReadGif(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    std::optional<PackedDib> dib;
    ReadGifFile(name, dib);
    return FinishDib(dib, bitmap, palette);
}

// JPEG pictures are true colour: no palette.
bool ReadJpeg(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE&) {
    // The JPEG reader shows its own error messages. Its DIB is 24-bit, so the bitmap is made with
    // a null palette.
    const std::optional<PackedDib> dib = ReadJpegFile(name);
    if (!dib) return false;
    gdi::HBITMAP result = DibToBitmap(*dib, nullptr);
    if (!result) return false;
    bitmap = std::move(result);
    return true;
}

// Every kind of picture LoadImageFile reads, by upper-cased extension. The outputs are null when
// a reader is called.
struct ImageKind {
    std::string_view extension;
    bool (*read)(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette);
};

// Each entry is compared exactly with ImageExtension's upper-cased result, so "pic.tiff" and
// "pic.Tiff" both match "TIFF". No extension appears twice, so the first match is the only one.
constexpr ImageKind kImageKinds[] = {
    {"BMP", ReadDib}, {"DIB", ReadDib},  {"PCX", ReadPcx},   {"P", ReadPcxResource},
    {"B4", ReadB4},   {"B8", ReadB8},    {"TIF", ReadTiff},  {"TIFF", ReadTiff},
    {"TGA", ReadTga}, {"JPG", ReadJpeg}, {"JPEG", ReadJpeg}, {"GIF", ReadGif},
};

}  // namespace

std::string ImageExtension(std::string_view name) {
    const std::string extension = SplitPath(name, 3);
    // QString does the upper-casing so that letters outside ASCII are upper-cased as well.
    return QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()))
        .toUpper()
        .toStdString();
}

bool LoadB8Resource(std::string_view name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // Both outputs are nulled first, so every later false return leaves them null.
    bitmap = nullptr;
    palette = nullptr;
    const auto bytes = FindResource(ResourceKind::Bitmap, name);
    if (!bytes) return false;
    const auto dib = ReadDibFromBytes(*bytes);
    if (!dib) return false;
    const auto layout = CheckDib(*dib);
    // Only an 8-bit DIB with a full 256-entry colour table is accepted. An 8-bit bitmap with a
    // 16-entry table, for example, returns false.
    if (!layout || layout->bitCount != 8 || layout->colours != 256) return false;
    gdi::HPALETTE made = CreateDibPalette(*dib);
    auto screen = gdi::CreateCompatibleDC(nullptr);
    // The new palette is selected into a screen-compatible DC and realized while the bitmap is
    // made. The previous palette is put back before the result is checked, so the DC is restored
    // on both paths.
    const gdi::HPALETTE previous = screen->SelectPalette(made, false);
    screen->RealizePalette();
    gdi::HBITMAP result = DibToBitmap(*dib, made);
    screen->SelectPalette(previous, false);
    if (!result) return false;
    bitmap = std::move(result);
    palette = std::move(made);
    return true;
}

bool LoadImageFile(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    const std::string extension = ImageExtension(name);
    for (const ImageKind& kind : kImageKinds) {
        if (kind.extension != extension) continue;
        // The outputs are nulled only once an extension matches. An unknown extension returns
        // false and leaves the caller's handles as they were.
        bitmap = nullptr;
        palette = nullptr;
        return kind.read(name, bitmap, palette);
    }
    return false;
}
