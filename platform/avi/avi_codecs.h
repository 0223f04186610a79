#pragma once

// The video compressors an AVI can be written with, chosen by their FourCC as the video services
// name them, and the compression options of one stream.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avi {

constexpr std::uint32_t MakeFourCC(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 |
           std::uint32_t(std::uint8_t(c)) << 16 | std::uint32_t(std::uint8_t(d)) << 24;
}
// "abcd" as a FourCC; nothing unless the text has exactly four characters.
std::optional<std::uint32_t> FourCCFromText(std::string_view text);
std::string FourCCText(std::uint32_t fourcc);

constexpr std::uint32_t kMicrosoftVideo1 = MakeFourCC('m', 's', 'v', 'c');
constexpr std::uint32_t kCinepak = MakeFourCC('c', 'v', 'i', 'd');
constexpr std::uint32_t kMotionJpeg = MakeFourCC('M', 'J', 'P', 'G');
// Uncompressed frames: the DIB rows as they are.
constexpr std::uint32_t kUncompressed = MakeFourCC('D', 'I', 'B', ' ');

// One set of compression options. quality runs from 0 to 10000 (-1: the compressor's default);
// a key frame is forced every keyFrameEvery frames (0: only the first frame); dataRate is in
// bytes per second (0: no limit).
struct CompressOptions {
    std::uint32_t handler = kMicrosoftVideo1;
    int keyFrameEvery = 20;
    int quality = 10000;
    int dataRate = 0;
};

struct Compressor {
    std::uint32_t fourcc;
    std::string name;     // shown in the choice list
    std::string encoder;  // FFmpeg's encoder name
};

// Every compressor of our table that this FFmpeg build can encode, in the table's order; the four
// named by FourCC above come first.
std::vector<Compressor> AvailableCompressors();
// The table entry for a FourCC (compared without regard to case), whether available or not.
std::optional<Compressor> FindCompressor(std::uint32_t fourcc);

}  // namespace avi
