/*
 * Builds a CAviCreator from the document's frame rate, depth and rows, and writes the video. When
 * a sound path is set, it then merges the video with the sound into the target and deletes the
 * intermediate video. A failed video step is reported as the codec error text followed by a fixed
 * notice.
 */
#include "animator/pipeline/create_animation.h"

#include "animator/pipeline/avi_creator.h"
#include "animator/pipeline/merge_streams.h"
#include "platform/avi/avi_errors.h"

#include <system_error>

std::string CodecErrorText(std::int32_t code) {
    return "Codec error (" + std::to_string(code) + "): " + avi::AviErrorText(code);
}

bool CreateAnimation(const CReelcraftDoc& doc, const std::string& target, const avi::CompressOptions& options,
                     const FrameLogo& logo, const std::filesystem::path& workFolder,
                     PipelineFeedback& feedback) {
    CAviCreator creator;
    creator.frameRate = doc.frameRate;
    creator.bitsPerPixel = CAviCreator::BitsFromDepth(doc.depth);
    for (int row = 0; row < doc.RowCount(); ++row) {
        const std::string& name = doc.Rows()[static_cast<std::size_t>(row)].name;
        feedback.Status("Adding " + name + "...");
        creator.AddImage(doc.PathOf(name), doc.FramesOf(row));
    }
    feedback.Status("Creating AVI " + target + "...");
    const bool withSound = !doc.soundPath.empty();
    // Without sound the video is written straight to the target.
    const std::filesystem::path video =
        withSound ? workFolder / kTemporaryVideoName : std::filesystem::path(target);
    if (!creator.Create(video.string(), options, logo, feedback)) {
        feedback.Message(CodecErrorText(creator.error));
        feedback.Message("AVI stream not saved");
        return false;
    }
    feedback.Status("AVI stream completed");
    if (!withSound) return true;
    feedback.Status("Merging...");
    bool merged = MergeStreams(video.string(), doc.soundPath, target, feedback);
    // The intermediate file is removed whether or not the merge succeeded, and a failed removal is
    // not reported.
    std::error_code ignored;
    std::filesystem::remove(video, ignored);
    return merged;
}
