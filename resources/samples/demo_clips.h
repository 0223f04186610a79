#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/avi/avi_dib.h"

// The moving pictures of the bundled sample presentation, drawn frame by frame from arithmetic
// alone and written as AVI files with our own writer.

enum class DemoClip {
    Bounce,  // a ball bouncing across a tiled floor: the short animation that a scene waits for
    Voyage,  // a sailing boat crossing a sea at sunset: the film shown in a player window
};

struct DemoClipFormat {
    int width;
    int height;
    int frames;
    int rate;  // frames per second
};

DemoClipFormat ClipFormat(DemoClip clip);

// Frame n (0 to frames - 1) of the clip as a 24-bit DIB.
avi::DibBytes ClipFrame(DemoClip clip, int n);

// Writes the whole clip as an AVI of Motion JPEG frames; 0 or an error code of avi_errors.h.
std::int32_t WriteClipAvi(DemoClip clip, const std::filesystem::path& path);
