/*
 * Turns packed DIBs into logical palettes and 32-bit device bitmaps, and device bitmaps back into
 * DIBs. DibToBitmap takes every bound it uses from CheckDib, builds a 256-entry lookup table from
 * the colour table and mask extractors for 16 and 32 bits, then decodes each row, or the
 * run-length index buffer, into the bitmap's scan lines, flipping bottom-up rows. Both directions
 * select the given palette into a screen context for the conversion and put the previous palette
 * back before returning, including on failures after that selection.
 */
#include "medialib/images/dib_convert.h"

#include "base/little_endian.h"
#include "medialib/images/dib_rle.h"
#include "medialib/images/last_error.h"
#include "platform/gdi/device_context.h"

#include <bit>
#include <new>

using namespace gdi;

namespace {

// One colour channel of a 16- or 32-bit pixel: its mask, the position of its lowest bit and its
// width, read out scaled to 0–255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    std::uint32_t Extract(std::uint32_t v) const {
        // A zero mask gives a channel that always reads 0.
        if (bits == 0) return 0;
        const std::uint32_t x = (v & mask) >> shift;
        // Channels of 8 or more bits keep their top 8 bits; narrower ones are scaled with
        // rounding, so a 5-bit 16 gives (16 × 255 + 15) / 31 = 132 and 31 gives 255.
        if (bits >= 8) return x >> (bits - 8);
        const std::uint32_t max = (1u << bits) - 1;
        return (x * 255 + max / 2) / max;
    }
};

Channel MakeChannel(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask == 0) return c;
    c.shift = std::countr_zero(mask);
    // Counting set bits after the shift gives the channel width; 0x7C00 gives shift 10 and 5 bits.
    c.bits = std::min(32, std::popcount(mask >> c.shift));
    return c;
}

std::uint32_t Pixel(int r, int g, int b) {
    // Stored pixels are 0xAARRGGBB with alpha always fully opaque.
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// Colour table as stored pixels; indices beyond the table are black.
std::vector<std::uint32_t> ColourTable(const PackedDib& dib, std::uint32_t count) {
    // All 256 slots exist so any 1-, 4- or 8-bit index can be looked up without a bounds check;
    // slots past count stay opaque black.
    std::vector<std::uint32_t> table(256, Pixel(0, 0, 0));
    for (std::uint32_t i = 0; i < count && i < 256; ++i) {
        const RGBQUAD q = dib.Colour(i);
        table[i] = Pixel(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    return table;
}

void DecodeRow(const DibLayout& layout, const std::uint8_t* row, const std::vector<std::uint32_t>& table,
               const Channel* channels, std::uint32_t* out) {
    const int w = layout.width;
    switch (layout.bitCount) {
    case 1:
        // Bits are taken most significant first, so pixel 0 is bit 7 of byte 0.
        for (int x = 0; x < w; ++x) out[x] = table[(row[x / 8] >> (7 - x % 8)) & 1];
        break;
    case 4:
        // Even pixels take the high nibble, odd pixels the low one.
        for (int x = 0; x < w; ++x) out[x] = table[(x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0F)];
        break;
    case 8:
        for (int x = 0; x < w; ++x) out[x] = table[row[x]];
        break;
    case 16:
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = ReadLe16(row + 2 * x);
            out[x] = Pixel(static_cast<int>(channels[0].Extract(v)), static_cast<int>(channels[1].Extract(v)),
                           static_cast<int>(channels[2].Extract(v)));
        }
        break;
    case 24:
        // 24-bit pixels are stored blue, green, red.
        for (int x = 0; x < w; ++x) out[x] = Pixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        break;
    case 32:
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = ReadLe32(row + 4 * x);
            out[x] = Pixel(static_cast<int>(channels[0].Extract(v)), static_cast<int>(channels[1].Extract(v)),
                           static_cast<int>(channels[2].Extract(v)));
        }
        break;
    default: break;
    }
}

}  // namespace

HPALETTE CreateDibPalette(const PackedDib& dib) {
    const std::uint32_t count = DibColorCount(dib);
    // A DIB without a colour table gets no palette and no error.
    if (count == 0) return nullptr;
    const BITMAPINFOHEADER h = dib.Header();
    // The whole table must lie inside the block, and more than 256 entries fail as well.
    if (count > 256 || std::uint64_t{h.biSize} + std::uint64_t{count} * 4 > dib.Size()) {
        SetLastMediaError(media_error::kPaletteFailure);
        return nullptr;
    }
    std::vector<PALETTEENTRY> entries(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const RGBQUAD q = dib.Colour(i);
        entries[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    HPALETTE palette = CreatePalette(0x300, std::move(entries));
    if (!palette) SetLastMediaError(media_error::kPaletteFailure);
    return palette;
}

HBITMAP DibToBitmap(const PackedDib& dib, const HPALETTE& palette) {
    // Every dimension, offset and size used below comes from CheckDib, which proved that the rows
    // lie inside the block.
    const auto layout = CheckDib(dib);
    if (!layout) {
        SetLastMediaError(media_error::kBitmapCreation);
        return nullptr;
    }
    // The palette is realised on the screen for the conversion, as the display expects.
    DCPtr screen = CreateCompatibleDC(nullptr);
    // SelectPalette returns the palette it replaced; each exit after this point selects that one
    // again.
    HPALETTE previous = screen->SelectPalette(palette, false);
    if (palette) screen->RealizePalette();

    // The bitmap is 32 bits deep whatever the DIB's depth, matching the one 32-bit value written
    // per pixel.
    HBITMAP bitmap = CreateBitmap(layout->width, layout->height, 32);
    if (!bitmap) {
        screen->SelectPalette(previous, false);
        SetLastMediaError(media_error::kBitmapCreation);
        return nullptr;
    }
    const std::vector<std::uint32_t> table = ColourTable(dib, layout->colours);
    // Channels are read only for 16 and 32 bits; the other depths get the 8-8-8 defaults and never
    // use them.
    Channel channels[3];
    if (layout->compression == BI_BITFIELDS) {
        // The masks start right after the first 40 bytes, whether they follow a bare header or lie
        // inside a longer one.
        const std::uint8_t* masks = dib.Data() + kBitmapInfoHeaderSize;
        for (int c = 0; c < 3; ++c) channels[c] = MakeChannel(ReadLe32(masks + 4 * c));
    } else if (layout->bitCount == 16) {
        // Without BI_BITFIELDS, 16-bit pixels are 5-5-5 and 32-bit pixels use the low three bytes,
        // with the top byte ignored.
        channels[0] = MakeChannel(0x7C00);
        channels[1] = MakeChannel(0x03E0);
        channels[2] = MakeChannel(0x001F);
    } else {
        channels[0] = MakeChannel(0x00FF0000);
        channels[1] = MakeChannel(0x0000FF00);
        channels[2] = MakeChannel(0x000000FF);
    }

    QImage& image = bitmap->Image();
    const std::uint8_t* bits = dib.Data() + layout->bitsOffset;
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4) {
        std::vector<std::uint8_t> indices;
        try {
            // The decoder allocates width × height index bytes, which can throw; that is reported
            // like a failed bitmap creation.
            DecodeDibRle(bits, layout->imageBytes, layout->compression == BI_RLE4, layout->width,
                         layout->height, indices);
        } catch (const std::bad_alloc&) {
            screen->SelectPalette(previous, false);
            SetLastMediaError(media_error::kBitmapCreation);
            return nullptr;
        }
        for (int k = 0; k < layout->height; ++k) {
            // Index row 0 is the bottom of the picture, so it goes to the last scan line.
            auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(layout->height - 1 - k));
            const std::uint8_t* in =
                indices.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(layout->width);
            // Indices are at most 255, so they always fall within the 256-entry table.
            for (int x = 0; x < layout->width; ++x) out[x] = table[in[x]];
        }
    } else {
        for (int k = 0; k < layout->height; ++k) {
            // Bottom-up rows fill the scan lines from the last one upward; top-down rows map
            // straight across.
            const int y = layout->topDown ? k : layout->height - 1 - k;
            DecodeRow(*layout, bits + static_cast<std::size_t>(k) * layout->stride, table, channels,
                      reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        }
    }
    screen->SelectPalette(previous, false);
    return bitmap;
}

std::optional<PackedDib> BitmapToDib(const HBITMAP& bitmap, const HPALETTE& palette) {
    if (!bitmap) return std::nullopt;
    BITMAP info;
    GetObject(bitmap, info);
    const int depth = info.bmPlanes * info.bmBitsPixel;
    // Planes times bits per pixel is rounded up to a DIB depth: 1 stays 1, 3 becomes 4, and 32
    // becomes 24.
    const int bitCount = depth < 2 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : depth <= 16 ? 16 : 24;
    const std::uint64_t stride =
        DibStride(static_cast<std::uint64_t>(info.bmWidth), static_cast<std::uint64_t>(bitCount));
    const std::uint64_t image = stride * static_cast<std::uint64_t>(info.bmHeight);
    // Only depths up to 8 bits reserve a table, 2 entries for monochrome; biClrUsed stays 0, so
    // DibColorCount derives the same count from biBitCount.
    const std::uint32_t colours = bitCount <= 8 ? (1u << bitCount) : 0;
    // Example: a 10 × 2 monochrome bitmap has stride 4, 8 bytes of rows and a block of 40 + 8 + 8
    // = 56 bytes.
    const std::uint64_t total = kBitmapInfoHeaderSize + std::uint64_t{colours} * 4 + image;
    // The total is computed in 64 bits and checked before it is narrowed to size_t.
    if (total > kMaxDibBytes) return std::nullopt;
    auto dib = PackedDib::Allocate(static_cast<std::size_t>(total));
    if (!dib) return std::nullopt;

    BITMAPINFOHEADER h;
    h.biWidth = info.bmWidth;
    h.biHeight = info.bmHeight;
    h.biPlanes = 1;
    h.biBitCount = static_cast<std::uint16_t>(bitCount);
    h.biSizeImage = static_cast<std::uint32_t>(image);
    dib->SetHeader(h);
    // Entry 0 is black and entry 1 white; other depths write no table entries.
    if (bitCount == 1) {
        dib->SetColour(0, RGBQUAD{0, 0, 0, 0});
        dib->SetColour(1, RGBQUAD{255, 255, 255, 0});
    }

    DCPtr screen = CreateCompatibleDC(nullptr);
    HPALETTE previous = screen->SelectPalette(palette, false);
    if (palette) screen->RealizePalette();
    // The pixels start at 48 for monochrome, after the header and two entries, and at 40 for 24
    // bits.
    std::uint8_t* bits = DibBits(*dib);
    const QImage& source = bitmap->Image();
    for (int k = 0; k < info.bmHeight; ++k) {
        // DIB row k comes from scan line height − 1 − k, so the DIB is written bottom-up.
        const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(info.bmHeight - 1 - k));
        std::uint8_t* out = bits + static_cast<std::size_t>(k) * static_cast<std::size_t>(stride);
        if (bitCount == 1) {
            for (int x = 0; x < info.bmWidth; ++x)
                if (in[x] & 0x00FFFFFFu) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        } else {
            for (int x = 0; x < info.bmWidth; ++x) {
                // The low three bytes of each 0xAARRGGBB pixel are stored as blue, green, red, and
                // alpha is dropped.
                out[3 * x] = static_cast<std::uint8_t>(in[x]);
                out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
                out[3 * x + 2] = static_cast<std::uint8_t>(in[x] >> 16);
            }
        }
    }
    screen->SelectPalette(previous, false);
    return dib;
}
