#include "medialib/images/bmp_reader.h"

#include "medialib/images/last_error.h"
#include "medialib/images/path_util.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

bool HasSignature(const std::uint8_t* header) { return (header[0] | (header[1] << 8)) == kBitmapSignature; }

// Checks the block and closes a gap that the file header's pixel offset puts before the rows.
std::optional<PackedDib> FinishBlock(PackedDib block, std::uint32_t pixelOffset) {
    if (!CheckDib(block)) {
        SetLastMediaError(media_error::kNotABitmap);
        return std::nullopt;
    }
    const auto layout = CheckDib(block);
    const std::uint64_t declared = pixelOffset >= kBitmapFileHeaderSize ? pixelOffset - kBitmapFileHeaderSize : 0;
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
    if (block->Size() > 0) std::memcpy(block->Data(), bytes.data() + kBitmapFileHeaderSize, block->Size());
    return FinishBlock(std::move(*block), Read32(bytes.data() + 10));
}

std::optional<PackedDib> ReadDibFile(const std::string& path) {
    std::ifstream file(std::filesystem::path(NativePath(path)), std::ios::binary);
    if (!file) {
        SetLastMediaError(media_error::kReadFailure);
        return std::nullopt;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0 || !file) {
        SetLastMediaError(media_error::kReadFailure);
        return std::nullopt;
    }
    std::uint8_t header[kBitmapFileHeaderSize];
    if (static_cast<std::uint64_t>(size) < kBitmapFileHeaderSize ||
        !file.read(reinterpret_cast<char*>(header), kBitmapFileHeaderSize) || !HasSignature(header)) {
        SetLastMediaError(media_error::kNotABitmap);
        return std::nullopt;
    }
    auto block = PackedDib::Allocate(static_cast<std::size_t>(static_cast<std::uint64_t>(size) - kBitmapFileHeaderSize));
    if (!block) {
        SetLastMediaError(media_error::kOutOfMemory);
        return std::nullopt;
    }
    if (block->Size() > 0 &&
        !file.read(reinterpret_cast<char*>(block->Data()), static_cast<std::streamsize>(block->Size()))) {
        SetLastMediaError(media_error::kReadFailure);
        return std::nullopt;
    }
    return FinishBlock(std::move(*block), Read32(header + 10));
}
