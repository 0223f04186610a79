#pragma once

// Opening a file for reading through FFmpeg, used inside the AVI services only: regular files
// only, the file protocol only, and the AVI and WAV formats only.

#include "platform/avi/avi_reader.h"

#include <cstdint>
#include <filesystem>

struct AVFormatContext;
struct AVStream;

namespace avi {

// 0 with *format open and its streams probed, or an error code with *format null.
std::int32_t OpenInputFile(const std::filesystem::path& path, AVFormatContext** format);

// Turns FFmpeg's logging off, once per process.
void QuietFfmpegLog();

StreamInfo DescribeStream(const AVStream* stream);

}  // namespace avi
