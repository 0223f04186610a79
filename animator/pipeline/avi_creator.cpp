/*
 * Turns the list of image paths and frame counts into the video stream of an AVI through the
 * writer. The first picture fixes the stream's width and height, and each later image must match
 * them. Every image is loaded, given the logo, converted once to a DIB of bitsPerPixel and then
 * written for its frame count. Progress is asked before each run, so a cancel stops it. The error
 * field holds the outcome of the last step that set it.
 */
#include "animator/pipeline/avi_creator.h"

#include "animator/pipeline/frame_dib.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_writer.h"

#include <algorithm>

namespace {
constexpr unsigned kFramesPerRun = 100;
}  // namespace

int CAviCreator::BitsFromDepth(int depth) {
    if (depth < 8) return 8;
    if (depth < 24) return 16;
    return 24;
}

void CAviCreator::AddImage(const std::string& path, int frames) {
    imagePaths.push_back(path);
    // A count below 1, such as 0 or a negative number, is stored as 1, so every image gives at
    // least one frame.
    frameCounts.push_back(frames < 1 ? 1u : static_cast<unsigned>(frames));
}

bool CAviCreator::Create(const std::string& path, const avi::CompressOptions& options, const FrameLogo& logo,
                         PipelineFeedback& feedback) {
    error = avi::kOk;
    if (imagePaths.empty()) {
        error = avi::kNoBitmaps;
        return false;
    }
    avi::AviWriter writer;
    error = writer.Open(path);
    if (error != avi::kOk) return false;
    gdi::HBITMAP picture = LoadPicture(imagePaths[0]);
    if (!picture) {
        feedback.Message("Could not load " + imagePaths[0]);
        // Reset to kOk, so the caller's report shows code 0; returning here skips Commit.
        error = avi::kOk;
        return false;
    }
    const int width = picture->Width(), height = picture->Height();
    error = writer.AddVideoStream(width, height, bitsPerPixel, frameRate, options);
    if (error != avi::kOk) return false;

    const int total = static_cast<int>(imagePaths.size());
    for (int i = 0; i < total; ++i) {
        const std::string& image = imagePaths[static_cast<std::size_t>(i)];
        if (i > 0) {
            picture = LoadPicture(image);
            if (!picture) {
                feedback.Message("Could not load " + image);
                // Breaking out instead of returning lets Commit below keep the frames already
                // written.
                break;
            }
            if (picture->Width() != width || picture->Height() != height) {
                char text[1024];
                std::snprintf(text, sizeof text,
                              "The size of %s (%dx%d) does not match the size of animation (%dx%d)",
                              image.c_str(), picture->Width(), picture->Height(), width, height);
                feedback.Message(text);
                break;
            }
        }
        feedback.Status(std::to_string(i + 1) + " of " + std::to_string(total) + ": " + image);
        if (!feedback.Progress(i, total, std::to_string(i + 1), FileNameOf(image))) {
            error = avi::AVIERR_USERABORT;
            return false;
        }
        logo.DrawOn(picture);
        avi::DibBytes dib = PictureToDib(picture, bitsPerPixel);
        // A long-lasting image is written in runs, so that a cancel is seen between them.
        unsigned remaining = frameCounts[static_cast<std::size_t>(i)];
        // For 250 frames, 100 are written here and the loop then repeats 100 and 50, asking for
        // progress before each repeat.
        unsigned run = std::min(remaining, kFramesPerRun);
        error = writer.WriteFrame(dib, static_cast<int>(run));
        for (remaining -= run; error == avi::kOk && remaining > 0; remaining -= run) {
            if (!feedback.Progress(i, total, std::to_string(i + 1), FileNameOf(image))) {
                error = avi::AVIERR_USERABORT;
                return false;
            }
            run = std::min(remaining, kFramesPerRun);
            error = writer.RepeatFrame(static_cast<int>(run));
        }
        if (error != avi::kOk) return false;
    }
    error = writer.Commit();
    return error == avi::kOk;
}
