#pragma once

// Merging two files: every stream of the first, then every stream of the second, at most
// kMaxMergeStreams in all, saved into one AVI. A WAV file's PCM is copied as it is. A MIDI
// file has no handler here (an AVI cannot hold MIDI), so merging with one fails like any file
// that cannot be opened.

#include "animator/pipeline/pipeline_feedback.h"

#include <string>

constexpr int kMaxMergeStreams = 20;

// False only when an input cannot be opened (nothing is said then). A failed save says "File
// open error: merging streams failed" and still counts as done; it leaves nothing at target.
bool MergeStreams(const std::string& first, const std::string& second, const std::string& target,
                  PipelineFeedback& feedback);
