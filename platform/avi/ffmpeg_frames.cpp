/*
 * Converts pictures between DIB rows and FFmpeg frames through swscale with point sampling. Both
 * sides have the same size, so only the pixel format and the row order change. DibToFrame feeds
 * the DIB's rows and a rebuilt palette to the scaler. FrameToDib makes a bottom-up DIB: it copies
 * palette pictures directly and scales other pictures into the DIB from its last row up. The
 * caller keeps the scaler between calls, and sws_getCachedContext reuses it while the parameters
 * stay the same.
 */
#include "platform/avi/ffmpeg_frames.h"

#include <array>
#include <cstring>

extern "C" {
#include <libswscale/swscale.h>
}

namespace avi {

AVPixelFormat DibPixelFormat(int bits) {
    switch (bits) {
    case 8: return AV_PIX_FMT_PAL8;
    case 16: return AV_PIX_FMT_RGB555LE;
    case 24: return AV_PIX_FMT_BGR24;
    // 32 bits and any other depth map to BGR0, so the fourth byte of each pixel is ignored.
    default: return AV_PIX_FMT_BGR0;
    }
}

bool DibToFrame(const DibView& dib, AVFrame* target, bool keepRowOrder, SwsContext** scaler) {
    // The scaler only changes format, so the sizes must already match.
    if (target->width != dib.width || target->height != dib.height) return false;
    const std::uint8_t* first = dib.bits;
    int stride = static_cast<int>(dib.stride);
    // Reading a stored-bottom-up DIB from its last row with a negative stride gives the rows top first.
    if (!keepRowOrder && !dib.topDown) {
        // For height 16 and stride 48, reading starts 720 bytes in with stride -48.
        first = dib.bits + static_cast<std::size_t>(dib.height - 1) * dib.stride;
        stride = -stride;
    }
    // The scaler reads a palette as 32-bit values in native order with opaque alpha.
    std::array<std::uint32_t, 256> palette{};
    for (int i = 0; i < dib.colours; ++i) {
        const std::uint8_t* q = dib.palette + 4 * i;
        // Colour table entries are blue, green, red, reserved; entries past dib.colours stay 0.
        palette[i] = 0xFF000000u | std::uint32_t{q[2]} << 16 | std::uint32_t{q[1]} << 8 | q[0];
    }
    AVPixelFormat source = DibPixelFormat(dib.bitCount);
    *scaler = sws_getCachedContext(*scaler, dib.width, dib.height, source, target->width, target->height,
                                   static_cast<AVPixelFormat>(target->format), SWS_POINT, nullptr, nullptr,
                                   nullptr);
    if (*scaler == nullptr) return false;
    // The second plane is used only by palette input.
    const std::uint8_t* planes[4] = {first, reinterpret_cast<const std::uint8_t*>(palette.data()), nullptr,
                                     nullptr};
    int strides[4] = {stride, 0, 0, 0};
    // With equal sizes, a complete conversion returns one output row per DIB row.
    return sws_scale(*scaler, planes, strides, 0, dib.height, target->data, target->linesize) == dib.height;
}

namespace {

// 15- and 16-bit RGB pictures both become 5-5-5 DIBs, so a 5-6-5 picture loses one bit of green.
int OutputBits(AVPixelFormat format) {
    switch (format) {
    case AV_PIX_FMT_PAL8: return 8;
    case AV_PIX_FMT_RGB555LE:
    case AV_PIX_FMT_RGB555BE:
    case AV_PIX_FMT_RGB565LE:
    case AV_PIX_FMT_RGB565BE: return 16;
    default: return 24;
    }
}

}  // namespace

DibBytes FrameToDib(const AVFrame* picture, SwsContext** scaler) {
    auto format = static_cast<AVPixelFormat>(picture->format);
    int bits = OutputBits(format);
    DibBytes dib = MakeDib(picture->width, picture->height, bits, bits == 8 ? 256 : 0);
    if (dib.empty()) return {};
    std::size_t stride = DibRowBytes(picture->width, bits);
    // For 8 bits the rows follow a 256-entry colour table of 4 bytes each, 1024 bytes.
    std::uint8_t* rows = dib.data() + kDibHeaderSize + (bits == 8 ? 1024 : 0);
    // The bottom row in memory holds the top picture row, because the DIB is stored bottom-up.
    std::uint8_t* last = rows + static_cast<std::size_t>(picture->height - 1) * stride;
    if (bits == 8) {
        // A palette picture is copied as it is; its palette becomes the colour table.
        for (int i = 0; i < 256; ++i) {
            std::uint32_t c = 0;
            // Palette entries are native-order 32-bit values; memcpy reads them without an
            // alignment requirement.
            std::memcpy(&c, picture->data[1] + 4 * i, 4);
            std::uint8_t* q = dib.data() + kDibHeaderSize + 4 * i;
            q[0] = static_cast<std::uint8_t>(c);
            q[1] = static_cast<std::uint8_t>(c >> 8);
            q[2] = static_cast<std::uint8_t>(c >> 16);
        }
        for (int y = 0; y < picture->height; ++y) {
            // Picture row y goes to the y-th DIB row counted up from last; only width bytes are
            // copied, so row padding is left as MakeDib made it.
            std::memcpy(last - static_cast<std::size_t>(y) * stride,
                        picture->data[0] + static_cast<std::ptrdiff_t>(y) * picture->linesize[0],
                        static_cast<std::size_t>(picture->width));
        }
        return dib;
    }
    *scaler =
        sws_getCachedContext(*scaler, picture->width, picture->height, format, picture->width,
                             picture->height, DibPixelFormat(bits), SWS_POINT, nullptr, nullptr, nullptr);
    if (*scaler == nullptr) return {};
    std::uint8_t* planes[4] = {last, nullptr, nullptr, nullptr};
    // A negative stride from the last row writes the top-down picture into the bottom-up DIB.
    int strides[4] = {-static_cast<int>(stride), 0, 0, 0};
    if (sws_scale(*scaler, picture->data, picture->linesize, 0, picture->height, planes, strides) !=
        picture->height) {
        return {};
    }
    return dib;
}

}  // namespace avi
