#pragma once

// Conversions between DIB frames and FFmpeg's pictures, used inside the AVI services only.

#include "platform/avi/avi_dib.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

struct SwsContext;

namespace avi {

// The FFmpeg pixel format of a BI_RGB DIB's rows: 8 → PAL8, 16 → RGB555LE, 24 → BGR24, 32 → BGR0.
AVPixelFormat DibPixelFormat(int bits);

// Converts the DIB into target, whose format, width and height are set and whose buffers are
// writable. With keepRowOrder the DIB's rows go to the picture in memory order (a bottom-up DIB
// stays bottom-up, as uncompressed AVI frames are stored); otherwise the picture is top-down.
// scaler is reused between calls. False when the sizes differ or the conversion fails.
bool DibToFrame(const DibView& dib, AVFrame* target, bool keepRowOrder, SwsContext** scaler);

// A bottom-up DIB of a decoded picture: 8 bits with its palette for palette pictures, 16 bits
// (5-5-5) for 15- and 16-bit RGB pictures, 24 bits otherwise. Empty when the picture is too large
// or cannot be converted.
DibBytes FrameToDib(const AVFrame* picture, SwsContext** scaler);

}  // namespace avi
