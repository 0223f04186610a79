/*
 * Checks a packed DIB block and gives a view of its header values, colour table and rows, builds
 * zeroed blocks of a given size, and finds a row by its distance from the top; ViewDib and MakeDib
 * both keep frames within kMaxFrameSide and kMaxFramePixels.
 */
#include "platform/avi/avi_dib.h"

#include "base/little_endian.h"

namespace avi {

std::optional<DibView> ViewDib(const DibBytes& dib) {
    if (dib.size() < kDibHeaderSize) return std::nullopt;
    const std::uint8_t* p = dib.data();
    std::uint32_t headerSize = ReadLe32(p);
    auto width = static_cast<std::int32_t>(ReadLe32(p + 4));
    auto height = static_cast<std::int32_t>(ReadLe32(p + 8));
    int bits = ReadLe16(p + 14);
    std::uint32_t compression = ReadLe32(p + 16);
    std::uint32_t used = ReadLe32(p + 32);
    // The header may be longer than 40 bytes but must lie inside the block, and only compression 0
    // (BI_RGB) is taken.
    if (headerSize < kDibHeaderSize || headerSize > dib.size() || compression != 0) return std::nullopt;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    // INT32_MIN has no positive counterpart, so it is refused before the height is negated.
    if (height == INT32_MIN) return std::nullopt;
    DibView view;
    view.topDown = height < 0;
    view.width = width;
    view.height = height < 0 ? -height : height;
    if (view.width < 1 || view.width > kMaxFrameSide || view.height < 1 || view.height > kMaxFrameSide) {
        return std::nullopt;
    }
    if (std::int64_t{view.width} * view.height > kMaxFramePixels) return std::nullopt;
    view.bitCount = bits;
    // Only 8-bit frames get a colour table; a biClrUsed of 0 means the full 256 entries, and for
    // other depths the field is ignored and colours stays 0.
    if (bits == 8) {
        if (used > 256) return std::nullopt;
        view.colours = used == 0 ? 256 : static_cast<int>(used);
    }
    std::size_t tableBytes = static_cast<std::size_t>(view.colours) * 4;
    view.stride = DibRowBytes(view.width, bits);
    std::size_t offset = headerSize + tableBytes;
    // Dividing the bytes after the table by the stride avoids multiplying stride by height; e.g.
    // width 3 at 24 bits gives a stride of 12, so 10 rows need at least 120 bytes past the offset.
    if (offset > dib.size() || (dib.size() - offset) / view.stride < static_cast<std::size_t>(view.height)) {
        return std::nullopt;
    }
    view.palette = view.colours > 0 ? p + headerSize : nullptr;
    view.bits = p + offset;
    return view;
}

DibBytes MakeDib(int width, int height, int bits, int colours) {
    if (width < 1 || width > kMaxFrameSide || height < 1 || height > kMaxFrameSide) return {};
    if (std::int64_t{width} * height > kMaxFramePixels || colours < 0 || colours > 256) return {};
    std::size_t image = DibRowBytes(width, bits) * static_cast<std::size_t>(height);
    DibBytes dib(kDibHeaderSize + static_cast<std::size_t>(colours) * 4 + image, 0);
    std::uint8_t* p = dib.data();
    WriteLe32(p, kDibHeaderSize);
    WriteLe32(p + 4, static_cast<std::uint32_t>(width));
    WriteLe32(p + 8, static_cast<std::uint32_t>(height));
    WriteLe16(p + 12, 1);
    WriteLe16(p + 14, static_cast<std::uint16_t>(bits));
    WriteLe32(p + 20, static_cast<std::uint32_t>(image));
    WriteLe32(p + 32, static_cast<std::uint32_t>(colours));
    return dib;
}

const std::uint8_t* DibRowFromTop(const DibView& view, int y) {
    // A bottom-up DIB stores the top row last: with height 10, y 0 is row 9 in memory.
    int row = view.topDown ? y : view.height - 1 - y;
    return view.bits + static_cast<std::size_t>(row) * view.stride;
}

}  // namespace avi
