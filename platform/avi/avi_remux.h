#pragma once

// Saving the streams of several files into one AVI (the multi-stream save): every stream of the
// first file in stream order, then those of the next, up to a limit; the packets are copied as
// they are, interleaved by time. The output is written beside the target and renamed over it.

#include "platform/avi/avi_reader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace avi {

struct RemuxResult {
    // 0, or the code of the first input that could not be opened (nothing was written then).
    std::int32_t openError = 0;
    // 0, or the code of the failed save (nothing is left at the output path then).
    std::int32_t saveError = 0;
    // The streams taken, in table order.
    std::vector<StreamInfo> streams;
};

// Called now and then with the fraction done (0..1); returning false cancels the save, which then
// fails with AVIERR_USERABORT.
using RemuxProgress = std::function<bool(double done)>;

// Streams beyond maxStreams, and streams that an AVI cannot hold (neither video nor audio), are
// left out.
RemuxResult RemuxFiles(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& output,
                       int maxStreams, const RemuxProgress& progress = {});

}  // namespace avi
