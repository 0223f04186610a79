/*
 * Builds the low colour depth warning from the depth and a fixed note.
 */
#include "runtime/view/colour_depth.h"

namespace {

// String 61209 of the runtime.
constexpr char kColourDepthNote[] =
    " bits per pixel. Although Multimedia Tavrin can still work, you can expect severe degradation of "
    "picture quality. \n We recommend that you close the program, open 'Display' in the Control Panel "
    "and set the colour depth to millions of colours (24-bit), or at least Hi-Colour (16-bit).";

}  // namespace

std::optional<std::string> ColourDepthWarning(int bitsPerPixel) {
    // Example: 8 yields "Your colour depth is currently 8" followed by the note. A depth of 9 or
    // more yields nothing.
    if (bitsPerPixel > 8) return std::nullopt;
    return "Your colour depth is currently " + std::to_string(bitsPerPixel) + kColourDepthNote;
}
