/*
 * Reads and writes the fields of a packed DIB block in little-endian order and works out from them
 * where the colour table and pixel rows lie. BitsOffset and DibColorCount feed both DibBits, which
 * only checks that the pixel offset lies inside the block, and CheckDib, which validates the whole
 * header and returns a DibLayout the decoders rely on. Each reader first checks that the block
 * holds the 40 header bytes, so a short block yields zero, null or nothing instead of a read past
 * the end.
 */
#include "medialib/images/dib.h"

#include "base/little_endian.h"

#include <new>

namespace {

// Offset of the pixel rows, or nothing when the header cannot even be read.
std::optional<std::uint64_t> BitsOffset(const PackedDib& dib) {
    if (dib.Size() < kBitmapInfoHeaderSize) return std::nullopt;
    const BITMAPINFOHEADER h = dib.Header();
    // The sum is taken in 64 bits so a huge biSize or colour count cannot wrap; a 40-byte 8-bit
    // header with biClrUsed 0 gives 40 + 256 × 4 = 1064.
    std::uint64_t offset = std::uint64_t{h.biSize} + DibPaletteSize(dib);
    // With BI_BITFIELDS and a bare 40-byte header the three 4-byte colour masks are not counted in
    // biSize, so 12 bytes are added; longer headers already include them in biSize.
    if (h.biCompression == BI_BITFIELDS && h.biSize == kBitmapInfoHeaderSize) offset += 12;
    return offset;
}

}  // namespace

std::optional<PackedDib> PackedDib::Allocate(std::size_t size) {
    // Sizes over the limit are refused before any allocation is tried, and a failed allocation
    // becomes an empty result instead of an exception.
    if (size > kMaxDibBytes) return std::nullopt;
    try {
        return PackedDib(size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

BITMAPINFOHEADER PackedDib::Header() const {
    BITMAPINFOHEADER h;
    // A short block reports biSize 0 and biPlanes 0 instead of the struct's defaults of 40 and 1,
    // so it never looks like a valid header.
    if (bytes_.size() < kBitmapInfoHeaderSize) {
        h.biSize = 0;
        h.biPlanes = 0;
        return h;
    }
    const std::uint8_t* p = bytes_.data();
    h.biSize = ReadLe32(p);
    h.biWidth = static_cast<std::int32_t>(ReadLe32(p + 4));
    h.biHeight = static_cast<std::int32_t>(ReadLe32(p + 8));
    h.biPlanes = ReadLe16(p + 12);
    h.biBitCount = ReadLe16(p + 14);
    h.biCompression = ReadLe32(p + 16);
    h.biSizeImage = ReadLe32(p + 20);
    h.biXPelsPerMeter = static_cast<std::int32_t>(ReadLe32(p + 24));
    h.biYPelsPerMeter = static_cast<std::int32_t>(ReadLe32(p + 28));
    h.biClrUsed = ReadLe32(p + 32);
    h.biClrImportant = ReadLe32(p + 36);
    return h;
}

void PackedDib::SetHeader(const BITMAPINFOHEADER& h) {
    std::uint8_t* p = bytes_.data();
    WriteLe32(p, h.biSize);
    WriteLe32(p + 4, static_cast<std::uint32_t>(h.biWidth));
    WriteLe32(p + 8, static_cast<std::uint32_t>(h.biHeight));
    WriteLe16(p + 12, h.biPlanes);
    WriteLe16(p + 14, h.biBitCount);
    WriteLe32(p + 16, h.biCompression);
    WriteLe32(p + 20, h.biSizeImage);
    WriteLe32(p + 24, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    WriteLe32(p + 28, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    WriteLe32(p + 32, h.biClrUsed);
    WriteLe32(p + 36, h.biClrImportant);
}

RGBQUAD PackedDib::Colour(std::size_t i) const {
    // Entries start right after biSize bytes; the position is computed in 64 bits, and an entry
    // that does not fit wholly inside the block reads as zero.
    const std::uint64_t at = std::uint64_t{Header().biSize} + std::uint64_t{i} * 4;
    if (at + 4 > bytes_.size()) return RGBQUAD{};
    const std::uint8_t* p = bytes_.data() + at;
    return RGBQUAD{p[0], p[1], p[2], p[3]};
}

void PackedDib::SetColour(std::size_t i, RGBQUAD c) {
    const std::uint64_t at = std::uint64_t{Header().biSize} + std::uint64_t{i} * 4;
    // Writes that would fall outside the block are dropped without notice.
    if (at + 4 > bytes_.size()) return;
    std::uint8_t* p = bytes_.data() + at;
    p[0] = c.rgbBlue;
    p[1] = c.rgbGreen;
    p[2] = c.rgbRed;
    p[3] = c.rgbReserved;
}

std::uint32_t DibColorCount(const PackedDib& dib) {
    if (dib.Size() < kBitmapInfoHeaderSize) return 0;
    const BITMAPINFOHEADER h = dib.Header();
    // A nonzero biClrUsed wins even at 16, 24 or 32 bits; CheckDib rejects counts above 256.
    if (h.biClrUsed != 0) return h.biClrUsed;
    switch (h.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::uint64_t DibPaletteSize(const PackedDib& dib) { return std::uint64_t{DibColorCount(dib)} * 4; }

std::uint8_t* DibBits(PackedDib& dib) {
    auto offset = BitsOffset(dib);
    // An offset equal to Size() still gives a pointer, just past the block, with no room for rows;
    // only CheckDib proves the rows fit.
    if (!offset || *offset > dib.Size()) return nullptr;
    return dib.Data() + *offset;
}

const std::uint8_t* DibBits(const PackedDib& dib) {
    auto offset = BitsOffset(dib);
    if (!offset || *offset > dib.Size()) return nullptr;
    return dib.Data() + *offset;
}

std::optional<DibLayout> CheckDib(const PackedDib& dib) {
    if (dib.Size() < kBitmapInfoHeaderSize) return std::nullopt;
    const BITMAPINFOHEADER h = dib.Header();
    // biSize must cover the 40 bytes read and lie inside the block, so Colour and BitsOffset start
    // from a real position.
    if (h.biSize < kBitmapInfoHeaderSize || h.biSize > dib.Size()) return std::nullopt;
    DibLayout layout;
    layout.bitCount = h.biBitCount;
    switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: break;
    default: return std::nullopt;
    }
    // Widths must be positive; only the sign of the height encodes the row order.
    if (h.biWidth <= 0 || h.biWidth > kMaxDibSide) return std::nullopt;
    // The height is checked before it is negated so that INT32_MIN cannot overflow.
    if (h.biHeight == 0 || h.biHeight > kMaxDibSide || h.biHeight < -kMaxDibSide) return std::nullopt;
    layout.width = h.biWidth;
    layout.topDown = h.biHeight < 0;
    // Example: biHeight -100 gives topDown true and height 100.
    layout.height = layout.topDown ? -h.biHeight : h.biHeight;
    layout.compression = h.biCompression;
    switch (h.biCompression) {
    case BI_RGB: break;
    case BI_RLE8:
        if (h.biBitCount != 8 || layout.topDown) return std::nullopt;
        break;
    case BI_RLE4:
        if (h.biBitCount != 4 || layout.topDown) return std::nullopt;
        break;
    case BI_BITFIELDS:
        // The three masks follow a 40-byte header or are part of a later, longer one.
        if (h.biBitCount != 16 && h.biBitCount != 32) return std::nullopt;
        // A 40-byte header gets its masks from the 12 bytes BitsOffset adds; any other size must
        // be at least 52 so the masks lie inside the header.
        if (h.biSize != kBitmapInfoHeaderSize && h.biSize < kBitmapInfoHeaderSize + 12) return std::nullopt;
        break;
    default: return std::nullopt;
    }
    layout.colours = DibColorCount(dib);
    if (layout.colours > 256) return std::nullopt;
    // BitsOffset cannot be empty here, because the block was already checked to hold a header.
    const std::uint64_t offset = *BitsOffset(dib);
    if (offset > dib.Size()) return std::nullopt;
    layout.bitsOffset = static_cast<std::size_t>(offset);
    // Example: width 10 at 24 bits gives (240 + 31) / 32 × 4 = 32 bytes per row, each row padded
    // to a multiple of 4.
    const std::uint64_t stride = DibStride(static_cast<std::uint64_t>(layout.width), layout.bitCount);
    layout.stride = static_cast<std::size_t>(stride);
    const std::uint64_t available = dib.Size() - offset;
    if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4) {
        // Run-length data has no fixed size, so every byte after the offset goes to the decoder,
        // but at least one must be there.
        if (available == 0) return std::nullopt;
        layout.imageBytes = static_cast<std::size_t>(available);
        return layout;
    }
    // Both factors are below 2^18 and 2^15, so the product cannot overflow 64 bits.
    const std::uint64_t image = stride * static_cast<std::uint64_t>(layout.height);
    // Uncompressed rows must all fit after the offset; extra trailing bytes are allowed and
    // biSizeImage is never consulted.
    if (image > available) return std::nullopt;
    layout.imageBytes = static_cast<std::size_t>(image);
    return layout;
}
