/*
 * Converts a Qt image, read as 32-bit pixels, into a bottom-up DIB made by avi::MakeDib, so image
 * row y lands at DIB row height-1-y. Eight-bit output gets a fixed palette written right after the
 * header, and each pixel is mapped to a near entry.
 */
#include "animator/pipeline/frame_dib.h"

#include "base/little_endian.h"

namespace {

constexpr int kCubeSteps = 6;
constexpr int kCubeColours = kCubeSteps * kCubeSteps * kCubeSteps;

void FillPalette(std::uint8_t* table) {
    for (int i = 0; i < 256; ++i) {
        int r, g, b;
        if (i < kCubeColours) {
            // Each channel takes one of six levels 0, 51, ..., 255; i = 100 gives r = 102, g =
            // 204, b = 204.
            r = (i / 36) * 51;
            g = ((i / 6) % 6) * 51;
            b = (i % 6) * 51;
        } else {
            r = g = b = (i - kCubeColours) * 255 / (255 - kCubeColours);
        }
        table[4 * i] = static_cast<std::uint8_t>(b);
        table[4 * i + 1] = static_cast<std::uint8_t>(g);
        table[4 * i + 2] = static_cast<std::uint8_t>(r);
    }
}

std::uint8_t PaletteIndex(int r, int g, int b) {
    // Greys that are not cube levels use the ramp: r = 128 gives 216 + (128*39 + 127)/255 = 236,
    // whose grey is 20*255/39 = 130.
    if (r == g && g == b && r % 51 != 0) {
        return static_cast<std::uint8_t>(kCubeColours + (r * (255 - kCubeColours) + 127) / 255);
    }
    // Other colours round each channel to the nearest cube level: 200 becomes (200 + 25)/51 = 4,
    // that is 204.
    auto step = [](int v) { return (v + 25) / 51; };
    return static_cast<std::uint8_t>(step(r) * 36 + step(g) * 6 + step(b));
}

}  // namespace

avi::DibBytes PictureToDib(const gdi::HBITMAP& picture, int bits) {
    if (!picture || (bits != 8 && bits != 16 && bits != 24)) return {};
    const QImage& image = picture->Image();
    int width = image.width(), height = image.height();
    avi::DibBytes dib = avi::MakeDib(width, height, bits, bits == 8 ? 256 : 0);
    if (dib.empty()) return {};
    std::uint8_t* rows = dib.data() + avi::kDibHeaderSize;
    if (bits == 8) {
        FillPalette(rows);
        rows += 1024;
    }
    std::size_t stride = avi::DibRowBytes(width, bits);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint8_t* row = rows + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = source[x];
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (bits == 24) {
                row[3 * x] = static_cast<std::uint8_t>(b);
                row[3 * x + 1] = static_cast<std::uint8_t>(g);
                row[3 * x + 2] = static_cast<std::uint8_t>(r);
            } else if (bits == 16) {
                // The top 5 bits of each channel are kept: (255, 128, 0) packs to 31<<10 | 16<<5 |
                // 0 = 0x7E00.
                WriteLe16(row + 2 * x, static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)));
            } else {
                row[x] = PaletteIndex(r, g, b);
            }
        }
    }
    return dib;
}
