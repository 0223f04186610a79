/*
 * Turns a packed DIB into the bytes of a PCX file and writes them to disk. EncodePcx checks the
 * DIB and fills a version 5 header. Then, for each picture row from the top, it calls LayoutRow to
 * spread the pixels into a plane buffer and EncodeLine to run-length code that buffer onto the end
 * of the file. The palette goes into the header for 2 or 16 colours, or after a marker at the end
 * for 256. SavePcxFile encodes first and only then opens the atomic writer, so an encoding error
 * creates no file at all. SavePcx converts a device bitmap to a DIB under the given palette and
 * saves it with the DIB's own colour table.
 */
#include "medialib/images/pcx_writer.h"

#include "base/atomic_write.h"
#include "base/little_endian.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/path_util.h"
#include "medialib/images/pcx_format.h"
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// One picture row (top row first) laid out as PCX planes.
void LayoutRow(const DibLayout& layout, const std::uint8_t* row, std::size_t bpl,
               std::vector<std::uint8_t>& planes) {
    // The buffer is cleared for each row because the 4-bit case only ORs bits in and the copied
    // cases may not fill the padding. Without this, bits or bytes from the previous row would leak
    // into this one.
    std::fill(planes.begin(), planes.end(), 0);
    const int width = layout.width;
    switch (layout.bitCount) {
    case 1:
    // 1- and 8-bit rows are already in PCX order. Copying the smaller of bpl (padded to even
    // bytes) and the DIB stride (padded to four) stays inside both buffers.
    case 8: std::memcpy(planes.data(), row, std::min(bpl, layout.stride)); break;
    case 4:
        for (int x = 0; x < width; ++x) {
            // Even pixels sit in the high nibble: a byte of 0xA3 gives pixel 0 the value 0xA and
            // pixel 1 the value 3.
            const int value = (x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
            for (int k = 0; k < 4; ++k) {
                // Bit k of the colour index goes to plane k, leftmost pixel in the top bit. For
                // example, x = 9 with value 0xA (binary 1010) sets 0x40 in byte 1 of planes 1 and
                // 3.
                if ((value >> k) & 1) planes[k * bpl + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        break;
    default:
        for (int x = 0; x < width; ++x) {
            std::uint8_t r, g, b;
            if (layout.bitCount == 16) {
                // 16-bit pixels are read as 5-5-5 with blue in the low bits. Each field is shifted
                // up by 3, so a full field of 31 becomes 248, not 255.
                const int v = ReadLe16(row + x * 2);
                b = static_cast<std::uint8_t>((v & 0x1F) << 3);
                g = static_cast<std::uint8_t>(((v >> 5) & 0x1F) << 3);
                r = static_cast<std::uint8_t>(((v >> 10) & 0x1F) << 3);
            } else {
                // 24- and 32-bit pixels step 3 or 4 bytes, stored blue, green, red; any fourth
                // byte is ignored.
                const std::size_t step = layout.bitCount / 8;
                b = row[x * step];
                g = row[x * step + 1];
                r = row[x * step + 2];
            }
            // The three planes follow one another, each bpl bytes long, in the order red, green,
            // blue.
            planes[x] = r;
            planes[bpl + x] = g;
            planes[2 * bpl + x] = b;
        }
        break;
    }
}

// Runs of equal bytes up to 63 long; a run longer than one, or a single byte of 0xC0 or more,
// is written as 0xC0 | length and the byte.
void EncodeLine(const std::vector<std::uint8_t>& line, std::vector<std::uint8_t>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const std::uint8_t value = line[i];
        std::size_t run = 1;
        while (i + run < line.size() && run < 63 && line[i + run] == value) ++run;
        // A lone byte of 0xC0 or more still gets a count, because its top two bits would otherwise
        // read as a run marker. A single 0xC5 is written C1 C5, and four zeros are written C4 00.
        // Runs stop at 63 because the count has only six bits.
        if (run > 1 || value >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
        out.push_back(value);
        i += run;
    }
}

}  // namespace

int EncodePcx(const PackedDib& dib, const gdi::HPALETTE& palette, std::vector<std::uint8_t>& file) {
    file.clear();
    const auto layout = CheckDib(dib);
    // Compressed DIBs and DIBs that CheckDib rejects both give kNoPaletteRule, with file left
    // empty.
    if (!layout || layout->compression != BI_RGB) return pcx::kNoPaletteRule;
    const int bitCount = layout->bitCount;
    // The header stores xmax and ymax as 16-bit values.
    if (layout->width > 0xFFFF || layout->height > 0xFFFF) return pcx::kBadHeader;

    pcx::Header h;
    h.version = 5;
    // 4-bit pictures become four 1-bit planes; 1- and 8-bit pictures keep their depth in one
    // plane; every other depth becomes three 8-bit planes.
    if (bitCount == 4) {
        h.bitsPerPixel = 1;
        h.planes = 4;
    } else if (bitCount == 1 || bitCount == 8) {
        h.bitsPerPixel = static_cast<std::uint8_t>(bitCount);
        h.planes = 1;
    } else {
        h.bitsPerPixel = 8;
        h.planes = 3;
    }
    h.xmax = static_cast<std::uint16_t>(layout->width - 1);
    h.ymax = static_cast<std::uint16_t>(layout->height - 1);
    const gdi::SIZE screen = gdi::GetScreenSize();
    h.hres = static_cast<std::uint16_t>(screen.cx);
    h.vres = static_cast<std::uint16_t>(screen.cy);
    h.hscreen = h.hres;
    h.vscreen = h.vres;
    // Bytes per plane line, rounded up to an even count. At width 10, 1 bit gives (10+15)/16*2 = 2
    // and 8 bits gives (80+15)/16*2 = 10.
    h.bytesPerLine = static_cast<std::uint16_t>(((h.bitsPerPixel * layout->width + 15) / 16) * 2);
    h.paletteInfo = 1;
    // The filler array starts at header byte 74, so the mark's file offset is turned into an index
    // into it.
    std::memcpy(h.filler.data() + (pcx::kWriterMarkOffset - 74), pcx::kWriterMark, 10);

    const std::size_t bpl = h.bytesPerLine;
    try {
        std::vector<std::uint8_t> planes(bpl * h.planes);
        const auto header = pcx::SerializeHeader(h);
        file.assign(header.begin(), header.end());
        file.reserve(pcx::kHeaderSize + planes.size() * layout->height + 1 + pcx::kPaletteBytes);
        const std::uint8_t* bits = dib.Data() + layout->bitsOffset;
        for (int y = 0; y < layout->height; ++y) {
            // PCX rows run top to bottom, so for a bottom-up DIB the first file row is the DIB's
            // last row.
            const int dibRow = layout->topDown ? y : layout->height - 1 - y;
            LayoutRow(*layout, bits + static_cast<std::size_t>(dibRow) * layout->stride, bpl, planes);
            EncodeLine(planes, file);
        }
        // True-colour files carry no palette.
        if (bitCount > 8) return pcx::kOk;

        const int colours = 1 << bitCount;
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(colours) * 3);
        // The palette is used only if it covers every index; with fewer entries the DIB's colour
        // table is used for all of them.
        const bool usePalette = palette && palette->Size() >= colours;
        for (int i = 0; i < colours; ++i) {
            if (usePalette) {
                const gdi::PALETTEENTRY& e = palette->Entries()[i];
                rgb[i * 3] = e.peRed;
                rgb[i * 3 + 1] = e.peGreen;
                rgb[i * 3 + 2] = e.peBlue;
            } else {
                const RGBQUAD q = dib.Colour(i);
                rgb[i * 3] = q.rgbRed;
                rgb[i * 3 + 1] = q.rgbGreen;
                rgb[i * 3 + 2] = q.rgbBlue;
            }
        }
        if (colours == 2 || colours == 16) {
            // 2- and 16-colour palettes are copied into the header's colour map at byte 16: 6 or
            // 48 bytes.
            std::memcpy(file.data() + 16, rgb.data(), rgb.size());
        } else if (colours == 256) {
            // A 256-colour palette follows the pixel data: the marker, then 768 bytes.
            file.push_back(pcx::kPaletteMarker);
            file.insert(file.end(), rgb.begin(), rgb.end());
        } else {
            // Any other colour count has no palette rule, so the partly built file is dropped.
            file.clear();
            return pcx::kNoPaletteRule;
        }
    } catch (const std::bad_alloc&) {
        // On a failed allocation the caller gets an empty file and kOutOfMemory.
        file.clear();
        return pcx::kOutOfMemory;
    }
    return pcx::kOk;
}

int SavePcxFile(const std::string& path, const PackedDib& dib, const gdi::HPALETTE& palette) {
    std::vector<std::uint8_t> bytes;
    const int result = EncodePcx(dib, palette, bytes);
    if (result != pcx::kOk) return result;
    AtomicFileWriter file;
    // The output is opened only after encoding has succeeded.
    if (!file.Open(NativeSavePath(path))) return pcx::kCannotOpen;
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) return pcx::kWriteFailure;
    return pcx::kOk;
}

int SavePcx(gdi::DC& dc, const std::string& path, const gdi::HBITMAP& bitmap, const gdi::HPALETTE& palette) {
    if (!bitmap) return pcx::kNoBitmap;
    auto memory = gdi::CreateCompatibleDC(&dc);
    if (!memory) return pcx::kNoBitmap;
    // The palette is selected and realised in the memory DC while the bitmap is converted, and the
    // previous palette is put back afterwards.
    const gdi::HPALETTE previous = memory->SelectPalette(palette, false);
    memory->RealizePalette();
    const auto dib = BitmapToDib(bitmap, palette);
    memory->SelectPalette(previous, false);
    if (!dib) return pcx::kNoBitmap;
    // Passing a null palette makes EncodePcx take the DIB's own colour table.
    return SavePcxFile(path, *dib, nullptr);
}
