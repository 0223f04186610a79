#pragma once

// The frames that the AVI services take and give: packed DIB blocks (a 40-byte BITMAPINFOHEADER,
// the colour table as RGBQUAD entries, the pixel rows padded to 4 bytes, bottom row first unless
// the height is negative), all values little endian. Only uncompressed (BI_RGB) frames of 8, 16
// (5-5-5), 24 or 32 bits are taken; decoded frames come out as 8, 16 or 24 bits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace avi {

using DibBytes = std::vector<std::uint8_t>;

constexpr std::size_t kDibHeaderSize = 40;
// Largest frame accepted from a file or a caller: each side and the whole picture.
constexpr int kMaxFrameSide = 32767;
constexpr std::int64_t kMaxFramePixels = std::int64_t{1} << 26;

struct DibView {
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    int colours = 0;                        // colour-table entries
    const std::uint8_t* palette = nullptr;  // RGBQUAD entries, null without table
    const std::uint8_t* bits = nullptr;     // the first row in memory
    std::size_t stride = 0;
};

// The row size of a DIB: width × bits rounded up to 4 bytes.
constexpr std::size_t DibRowBytes(int width, int bits) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

// The view of a block that holds an uncompressed DIB of a supported depth whose rows lie inside
// it; nothing otherwise.
std::optional<DibView> ViewDib(const DibBytes& dib);

// A zeroed bottom-up DIB with the header filled (biSizeImage = rows × row size, biClrUsed = the
// colour count). Empty when a side is outside 1..kMaxFrameSide or the picture is too large.
DibBytes MakeDib(int width, int height, int bits, int colours);

// The row of y counted from the top, whichever way the DIB is stored.
// REQUIRES: 0 <= y < view.height.
const std::uint8_t* DibRowFromTop(const DibView& view, int y);

}  // namespace avi
