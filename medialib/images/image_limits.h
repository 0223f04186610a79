#pragma once

// Limits every image reader applies to untrusted input before it allocates anything. A picture
// that the bitmap layer would refuse is refused before it is decoded, not after.

#include <cstdint>

constexpr std::uint64_t kMaxImageSide = 16384;
// The bitmap layer's own limits (gdi::kMaxBitmapPixels, gdi::kMaxBitmapSide; image_file.cpp
// checks that they agree). This header stays free of Qt for the readers that include it.
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{1} << 26;
// Image files larger than this are refused before they are read.
constexpr std::uint64_t kMaxImageFileBytes = std::uint64_t{512} << 20;

// True when a picture of width × height may be decoded: both sides from 1 to kMaxImageSide and
// at most kMaxImagePixels pixels.
constexpr bool ImageSizeAllowed(std::uint64_t width, std::uint64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}
