/*
 * Remuxes two files into one AVI, mapping the remuxer's completed fraction to progress out of 100
 * and passing the callback's answer back to it.
 */
#include "animator/pipeline/merge_streams.h"

#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_remux.h"

bool MergeStreams(const std::string& first, const std::string& second, const std::string& target,
                  PipelineFeedback& feedback) {
    auto result = avi::RemuxFiles({first, second}, target, kMaxMergeStreams, [&](double done) {
        return feedback.Progress(static_cast<int>(done * 100), 100, "", target);
    });
    if (result.openError != avi::kOk) return false;
    if (result.saveError != avi::kOk) feedback.Message("File open error: merging streams failed");
    return true;
}
