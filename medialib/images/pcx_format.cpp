/*
 * Converts between the 128-byte PCX header and the Header struct field by field, checks a parsed
 * header before any decoding, and holds the fixed 16-colour table that the reader uses for header
 * versions 3 and 4. ParseHeader and SerializeHeader use the same offsets and together cover all
 * 128 bytes, so a header read and written back comes out byte for byte the same.
 */
#include "medialib/images/pcx_format.h"

#include "base/little_endian.h"

namespace pcx {

// The 48 palette bytes sit at offsets 16 to 63, reserved and planes at 64 and 65, four 16-bit
// fields from 66, and the 54 filler bytes run from 74 to the end.
Header ParseHeader(std::span<const std::uint8_t, kHeaderSize> bytes) {
    const std::uint8_t* p = bytes.data();
    Header h;
    h.manufacturer = p[0];
    h.version = p[1];
    h.encoding = p[2];
    h.bitsPerPixel = p[3];
    h.xmin = ReadLe16(p + 4);
    h.ymin = ReadLe16(p + 6);
    h.xmax = ReadLe16(p + 8);
    h.ymax = ReadLe16(p + 10);
    h.hres = ReadLe16(p + 12);
    h.vres = ReadLe16(p + 14);
    for (std::size_t i = 0; i < h.palette.size(); ++i) h.palette[i] = p[16 + i];
    h.reserved = p[64];
    h.planes = p[65];
    h.bytesPerLine = ReadLe16(p + 66);
    h.paletteInfo = ReadLe16(p + 68);
    h.hscreen = ReadLe16(p + 70);
    h.vscreen = ReadLe16(p + 72);
    for (std::size_t i = 0; i < h.filler.size(); ++i) h.filler[i] = p[74 + i];
    return h;
}

std::array<std::uint8_t, kHeaderSize> SerializeHeader(const Header& h) {
    std::array<std::uint8_t, kHeaderSize> out{};
    std::uint8_t* p = out.data();
    p[0] = h.manufacturer;
    p[1] = h.version;
    p[2] = h.encoding;
    p[3] = h.bitsPerPixel;
    WriteLe16(p + 4, h.xmin);
    WriteLe16(p + 6, h.ymin);
    WriteLe16(p + 8, h.xmax);
    WriteLe16(p + 10, h.ymax);
    WriteLe16(p + 12, h.hres);
    WriteLe16(p + 14, h.vres);
    for (std::size_t i = 0; i < h.palette.size(); ++i) p[16 + i] = h.palette[i];
    p[64] = h.reserved;
    p[65] = h.planes;
    WriteLe16(p + 66, h.bytesPerLine);
    WriteLe16(p + 68, h.paletteInfo);
    WriteLe16(p + 70, h.hscreen);
    WriteLe16(p + 72, h.vscreen);
    for (std::size_t i = 0; i < h.filler.size(); ++i) p[74 + i] = h.filler[i];
    return out;
}

bool HeaderValid(const Header& h) {
    // bits is the total per pixel over all planes. For example, four planes of 1 bit give 4, three
    // planes of 8 give 24, and a single plane of 24 bits is also accepted.
    const int bits = h.bitsPerPixel * h.planes;
    if (h.manufacturer != kManufacturer || h.encoding != kEncodingRle || h.xmax < h.xmin || h.ymax < h.ymin ||
        !(bits == 1 || bits == 4 || bits == 8 || bits == 24)) {
        return false;
    }
    // Each plane's line must hold the width's pixels: a shorter line (0 above all) would leave
    // the picture's rows unfilled and void the check of the data against the picture's size.
    const std::uint64_t width = std::uint64_t{h.xmax} - h.xmin + 1;
    return h.bytesPerLine >= (width * h.bitsPerPixel + 7) / 8;
}

const std::array<RGBQUAD, 16>& DefaultPalette16() {
    // The entries are in RGBQUAD order (blue, green, red, reserved). The function-local static is
    // built once, on the first call.
    static const std::array<RGBQUAD, 16> table = {{{0, 0, 0, 0},
                                                   {0x80, 0, 0, 0},
                                                   {0, 0x80, 0, 0},
                                                   {0x80, 0x80, 0, 0},
                                                   {0, 0, 0x80, 0},
                                                   {0x80, 0, 0x80, 0},
                                                   {0, 0x80, 0x80, 0},
                                                   {0x80, 0x80, 0x80, 0},
                                                   {0xC0, 0xC0, 0xC0, 0},
                                                   {0xFF, 0, 0, 0},
                                                   {0, 0xFF, 0, 0},
                                                   {0xFF, 0xFF, 0, 0},
                                                   {0, 0, 0xFF, 0},
                                                   {0xFF, 0, 0xFF, 0},
                                                   {0, 0xFF, 0xFF, 0},
                                                   {0xFF, 0xFF, 0xFF, 0}}};
    return table;
}

}  // namespace pcx
