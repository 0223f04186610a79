#pragma once

// Reading an AVI (or WAV) file: its streams and, for a video stream, every frame decoded to a
// DIB. Only regular files are opened, and only the AVI and WAV formats are accepted (anything
// else has no handler, as with the video services); hostile sizes are refused before anything
// is allocated for them.

#include "platform/avi/avi_dib.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace avi {

enum class StreamType { Video, Audio, Other };

struct StreamInfo {
    StreamType type = StreamType::Other;
    std::string codec;  // FFmpeg's codec name
    std::uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    std::int64_t frames = 0;  // 0 when the file does not say
    double seconds = 0;
    int sampleRate = 0;
    int channels = 0;
};

class AviReader {
public:
    AviReader();
    ~AviReader();
    AviReader(const AviReader&) = delete;
    AviReader& operator=(const AviReader&) = delete;

    // 0 or an error code of avi_errors.h.
    std::int32_t Open(const std::filesystem::path& path);
    const std::vector<StreamInfo>& Streams() const { return streams_; }

    // Called for each frame counted from 1; the DIB is empty for a frame that could not be
    // decoded. Returning false stops the decoding.
    using FrameVisitor = std::function<bool(int frameNumber, const DibBytes& dib)>;
    // Decodes every frame of video stream index (counted from 0 among all streams) from the
    // stream's start. 0, AVIERR_USERABORT when the visitor stopped, or another error code.
    std::int32_t DecodeVideo(int index, const FrameVisitor& visit);

private:
    struct State;
    std::unique_ptr<State> s_;
    std::vector<StreamInfo> streams_;
};

}  // namespace avi
