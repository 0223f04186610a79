/*
 * Keeps one fixed table of AVI video compressors, each with its FourCC, display name and FFmpeg
 * encoder name, and answers from it which entries this FFmpeg build can encode and which entry a
 * FourCC names regardless of case; it also turns FourCCs to and from four-character text.
 */
#include "platform/avi/avi_codecs.h"

#include <cctype>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace avi {
namespace {

const std::vector<Compressor>& Table() {
    static const std::vector<Compressor> table = {
        {kMicrosoftVideo1, "Microsoft Video 1", "msvideo1"},
        {kCinepak, "Cinepak Codec by Radius", "cinepak"},
        {kMotionJpeg, "Motion JPEG", "mjpeg"},
        {kUncompressed, "Full Frames (Uncompressed)", "rawvideo"},
        {MakeFourCC('Z', 'M', 'B', 'V'), "Zip Motion Blocks Video", "zmbv"},
        {MakeFourCC('H', 'F', 'Y', 'U'), "Huffyuv (lossless)", "huffyuv"},
        {MakeFourCC('U', 'L', 'R', 'G'), "Ut Video (lossless)", "utvideo"},
        {MakeFourCC('F', 'M', 'P', '4'), "MPEG-4 Part 2", "mpeg4"},
    };
    return table;
}

// Lowercases each of the four bytes where it stands, so "MJPG" and "mjpg" fold to the same value;
// bytes that are not letters stay as they are.
std::uint32_t FoldCase(std::uint32_t fourcc) {
    std::uint32_t folded = 0;
    for (int i = 0; i < 4; ++i) {
        auto c = static_cast<unsigned char>(fourcc >> (8 * i));
        folded |= std::uint32_t(std::tolower(c)) << (8 * i);
    }
    return folded;
}

}  // namespace

std::optional<std::uint32_t> FourCCFromText(std::string_view text) {
    if (text.size() != 4) return std::nullopt;
    return MakeFourCC(text[0], text[1], text[2], text[3]);
}

std::string FourCCText(std::uint32_t fourcc) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += static_cast<char>(fourcc >> (8 * i));
    return text;
}

std::vector<Compressor> AvailableCompressors() {
    std::vector<Compressor> available;
    // Keeps table order; an entry counts as available when FFmpeg finds an encoder by its name.
    for (const auto& entry : Table()) {
        if (avcodec_find_encoder_by_name(entry.encoder.c_str()) != nullptr) available.push_back(entry);
    }
    return available;
}

std::optional<Compressor> FindCompressor(std::uint32_t fourcc) {
    for (const auto& entry : Table()) {
        if (FoldCase(entry.fourcc) == FoldCase(fourcc)) return entry;
    }
    return std::nullopt;
}

}  // namespace avi
