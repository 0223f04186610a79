/*
 * Turns BMP bytes or a BMP file into a packed DIB block. The 14-byte file header is checked and
 * removed. The remaining block is validated by CheckDib and refused when its pixel count exceeds
 * kMaxImagePixels. Any gap that the pixel offset puts between the colour table and the rows is
 * then dropped. Errors go to the last-error cell along with an empty result.
 */
#include "medialib/images/bmp_reader.h"

#include "base/file_read.h"
#include "base/little_endian.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/last_error.h"
#include "medialib/images/path_util.h"

#include <cstring>

namespace {

bool HasSignature(const std::uint8_t* header) { return ReadLe16(header) == kBitmapSignature; }

// Checks the block and closes a gap that the file header's pixel offset puts before the rows.
std::optional<PackedDib> FinishBlock(PackedDib block, std::uint32_t pixelOffset) {
    if (!CheckDib(block)) {
        SetLastMediaError(media_error::kNotABitmap);
        return std::nullopt;
    }
    const auto layout = CheckDib(block);
    // A picture the bitmap layer would refuse is refused here, before its rows (or runs) are
    // decoded into anything.
    if (std::uint64_t(layout->width) * std::uint64_t(layout->height) > kMaxImagePixels) {
        SetLastMediaError(media_error::kOutOfMemory);
        return std::nullopt;
    }
    // File offsets count from the start of the file, so subtracting the header gives a block
    // offset; anything below 14 becomes 0, which never triggers the erase.
    const std::uint64_t declared =
        pixelOffset >= kBitmapFileHeaderSize ? pixelOffset - kBitmapFileHeaderSize : 0;
    // Example: pixelOffset 1100 and bitsOffset 1064 give declared 1086. If at least imageBytes
    // bytes lie from 1086 on, bytes 1064 to 1085 are erased. RLE blocks are never changed here.
    if (declared > layout->bitsOffset && declared < block.Size() && layout->compression != BI_RLE8 &&
        layout->compression != BI_RLE4) {
        const std::size_t rowsAvailable = block.Size() - static_cast<std::size_t>(declared);
        if (rowsAvailable >= layout->imageBytes) {
            auto& bytes = block.Bytes();
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(layout->bitsOffset),
                        bytes.begin() + static_cast<std::ptrdiff_t>(declared));
        }
    }
    return block;
}

}  // namespace

std::optional<PackedDib> ReadDibFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kBitmapFileHeaderSize || !HasSignature(bytes.data())) {
        SetLastMediaError(media_error::kNotABitmap);
        return std::nullopt;
    }
    // The block is the input minus the file header; an allocation failure is reported as out of
    // memory.
    auto block = PackedDib::Allocate(bytes.size() - kBitmapFileHeaderSize);
    if (!block) {
        SetLastMediaError(media_error::kOutOfMemory);
        return std::nullopt;
    }
    if (block->Size() > 0) std::memcpy(block->Data(), bytes.data() + kBitmapFileHeaderSize, block->Size());
    return FinishBlock(std::move(*block), ReadLe32(bytes.data() + 10));
}

std::optional<PackedDib> ReadDibFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // The read is capped. A larger file is reported as out of memory, and any other failure as a
    // read failure.
    switch (ReadWholeFile(NativePath(path), bytes, kBitmapFileHeaderSize + kMaxDibBytes)) {
    case FileReadResult::Ok: break;
    case FileReadResult::TooLarge: SetLastMediaError(media_error::kOutOfMemory); return std::nullopt;
    default: SetLastMediaError(media_error::kReadFailure); return std::nullopt;
    }
    if (bytes.size() < kBitmapFileHeaderSize || !HasSignature(bytes.data())) {
        SetLastMediaError(media_error::kNotABitmap);
        return std::nullopt;
    }
    // The block is the file without its header: moved, not copied, so a large file is held once.
    const std::uint32_t pixelOffset = ReadLe32(bytes.data() + 10);
    // The pixel offset must be read before the header bytes are erased.
    bytes.erase(bytes.begin(), bytes.begin() + kBitmapFileHeaderSize);
    PackedDib block;
    block.Bytes() = std::move(bytes);
    return FinishBlock(std::move(block), pixelOffset);
}
