#pragma once

// CAviCreator: writes a list of images as the video stream of a new AVI file. Each image lasts
// its frame count; the logo is drawn on every picture; each picture is converted once however
// many frames it lasts. The file appears at the target path only when it is complete, so a
// failure or a cancel never leaves a broken file there.

#include "animator/pipeline/frame_logo.h"
#include "animator/pipeline/pipeline_feedback.h"
#include "platform/avi/avi_codecs.h"

#include <cstdint>
#include <string>
#include <vector>

class CAviCreator {
public:
    // 8 below depth 8, 16 from 8 to 23, 24 from 24 on.
    static int BitsFromDepth(int depth);

    std::vector<std::string> imagePaths;
    std::vector<unsigned> frameCounts;  // at least 1 each
    int frameRate = 15;
    int bitsPerPixel = 24;
    // 0, 1 (no images), 2 (video services too old) or a file-service error code.
    std::int32_t error = 0;

    void AddImage(const std::string& path, int frames);

    // Writes the video to path. A first image that cannot be loaded fails the run with error 0;
    // a later image that cannot be loaded or has another size ends the writing there, and the
    // run still succeeds with the frames before it. Messages and progress go to feedback; a
    // cancel fails the run with AVIERR_USERABORT.
    bool Create(const std::string& path, const avi::CompressOptions& options, const FrameLogo& logo,
                PipelineFeedback& feedback);
};
