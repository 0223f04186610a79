/*
 * Reads BMP files, from memory or from disk, into packed DIB blocks and writes such blocks back
 * out behind a fresh 14-byte file header. Both readers reject a short or unsigned header, strip
 * the file header and pass the block with the header's pixel offset to FinishBlock. FinishBlock
 * validates the block through CheckDib and removes any padding between the colour table and the
 * rows. Failures are reported through SetLastMediaError and an empty result. LoadDibFileAsBitmap
 * chains the file reader with palette creation and conversion to a device bitmap.
 */
#include "medialib/dib_file.h"

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/little_endian.h"
#include "medialib/dib_convert.h"
#include "medialib/last_error.h"
#include "medialib/path_util.h"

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
    // The offset counts from the start of the file, so subtracting the header size turns it into
    // an offset within the block. Anything below 14 becomes 0, which never exceeds bitsOffset, so
    // the block is left as it is.
    const std::uint64_t declared = pixelOffset >= kBitmapFileHeaderSize ? pixelOffset - kBitmapFileHeaderSize : 0;
    // Example: pixelOffset 1100 with bitsOffset 1064 gives declared 1086. When at least imageBytes
    // bytes lie from 1086 on, bytes 1064 to 1085 are erased. RLE blocks are never changed here.
    if (declared > layout->bitsOffset && declared < block.Size() &&
        layout->compression != BI_RLE8 && layout->compression != BI_RLE4) {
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
    auto block = PackedDib::Allocate(bytes.size() - kBitmapFileHeaderSize);
    if (!block) {
        SetLastMediaError(media_error::kOutOfMemory);
        return std::nullopt;
    }
    // A 14-byte input yields an empty block; the copy is skipped and the empty block goes straight
    // to the check.
    if (block->Size() > 0) std::memcpy(block->Data(), bytes.data() + kBitmapFileHeaderSize, block->Size());
    // Offset 10 of the file header holds the pixel offset.
    return FinishBlock(std::move(*block), ReadLe32(bytes.data() + 10));
}

std::optional<PackedDib> ReadDibFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // The read is capped at the header plus kMaxDibBytes. A larger file is reported as out of
    // memory, and any other read failure as a read failure.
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
    // The pixel offset was read just above because this erase shifts the bytes it sits in.
    bytes.erase(bytes.begin(), bytes.begin() + kBitmapFileHeaderSize);
    PackedDib block;
    block.Bytes() = std::move(bytes);
    return FinishBlock(std::move(block), pixelOffset);
}

bool WriteDibFile(const std::string& path, const PackedDib& dib) {
    const auto layout = CheckDib(dib);
    // The file size field is 32 bits, so a block too big to fit in it together with the header is
    // refused.
    if (!layout || dib.Size() > 0xFFFFFFFFu - kBitmapFileHeaderSize) return false;
    std::uint8_t header[kBitmapFileHeaderSize] = {};
    WriteLe16(header, kBitmapSignature);
    WriteLe32(header + 2, static_cast<std::uint32_t>(dib.Size() + kBitmapFileHeaderSize));
    // The rows are written straight after the colour table, so the pixel offset is the file header
    // plus bitsOffset; the reserved words stay zero.
    WriteLe32(header + 10, static_cast<std::uint32_t>(kBitmapFileHeaderSize + layout->bitsOffset));

    AtomicFileWriter file;
    // Each step runs only if the one before succeeded, so Commit is reached only after both
    // writes.
    return file.Open(NativePath(path)) && file.Write(header, kBitmapFileHeaderSize) &&
           file.Write(dib.Data(), dib.Size()) && file.Commit();
}

bool LoadDibFileAsBitmap(const std::string& path, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // Both outputs are cleared first, so every failure leaves them null; on success they are set
    // together.
    bitmap = nullptr;
    palette = nullptr;
    auto dib = ReadDibFile(path);
    if (!dib) return false;
    gdi::HPALETTE built = CreateDibPalette(*dib);
    gdi::HBITMAP converted = DibToBitmap(*dib, built);
    if (!converted) return false;
    bitmap = std::move(converted);
    palette = std::move(built);
    return true;
}
