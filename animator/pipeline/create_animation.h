#pragma once

// Create AVI: the project's rows become a video at the target path; with a sound attached the
// video goes to "nvtemp.avi" in the program folder first and is then merged with the sound into
// the target. Every step is told on the status line; failures as message boxes.

#include "animator/pipeline/frame_logo.h"
#include "animator/pipeline/pipeline_feedback.h"
#include "animator/project/reelcraft_doc.h"
#include "platform/avi/avi_codecs.h"

#include <filesystem>
#include <string>

constexpr char kTemporaryVideoName[] = "nvtemp.avi";

// True when the video was written and, with a sound, the merge ran. With a sound the video goes
// first to kTemporaryVideoName in workFolder.
bool CreateAnimation(const CReelcraftDoc& doc, const std::string& target, const avi::CompressOptions& options,
                     const FrameLogo& logo, const std::filesystem::path& workFolder,
                     PipelineFeedback& feedback);

// "Codec error (%d): %s" with the code's text.
std::string CodecErrorText(std::int32_t code);
