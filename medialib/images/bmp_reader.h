#pragma once

// The BMP reader: a DIB file (a 14-byte file header of "BM", file size, two reserved words and
// the offset of the pixel rows, followed by the packed DIB block) into a packed DIB.

#include "medialib/images/dib.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

// The DIB of a whole file's bytes. Errors (last-error cell): 3 for a short header, a wrong
// signature or a block whose header, colour table or rows do not fit (nothing is allocated
// for a wrong signature); 6 when the block cannot be allocated. When the file header's pixel
// offset leaves a gap after the colour table, the gap is dropped so that the rows follow the
// table as a packed DIB requires.
std::optional<PackedDib> ReadDibFromBytes(std::span<const std::uint8_t> bytes);

// Reads the file at path: errors as above, and 2 when the file cannot be opened or read whole.
std::optional<PackedDib> ReadDibFile(const std::string& path);
