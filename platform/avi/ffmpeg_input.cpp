#include "platform/avi/ffmpeg_input.h"

#include "platform/avi/avi_errors.h"

#include <cstring>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace avi {

void QuietFfmpegLog() {
    // Failures reach the user as error codes; FFmpeg's own notes on standard error are noise.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
}

std::int32_t OpenInputFile(const std::filesystem::path& path, AVFormatContext** format) {
    QuietFfmpegLog();
    *format = nullptr;
    std::error_code error;
    // A pipe or device could block the reader for ever; only plain files are read.
    if (!std::filesystem::is_regular_file(path, error)) return AVIERR_FILEOPEN;
    AVFormatContext* context = avformat_alloc_context();
    if (context == nullptr) return AVIERR_MEMORY;
    // A name is never taken as a network address or another protocol.
    context->protocol_whitelist = av_strdup("file");
    int result = avformat_open_input(&context, path.c_str(), nullptr, nullptr);
    if (result < 0) return FromFfmpeg(result, Stage::Open);
    const char* name = context->iformat->name;
    // Other formats have no handler, as with the video services (a MIDI file among them).
    if (std::strcmp(name, "avi") != 0 && std::strcmp(name, "wav") != 0) {
        avformat_close_input(&context);
        return REGDB_E_CLASSNOTREG;
    }
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0) {
        avformat_close_input(&context);
        return FromFfmpeg(result, Stage::Read);
    }
    *format = context;
    return kOk;
}

StreamInfo DescribeStream(const AVStream* stream) {
    StreamInfo info;
    const AVCodecParameters* p = stream->codecpar;
    info.codec = avcodec_get_name(p->codec_id);
    info.fourcc = p->codec_tag;
    if (p->codec_type == AVMEDIA_TYPE_VIDEO) {
        info.type = StreamType::Video;
        info.width = p->width;
        info.height = p->height;
    } else if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
        info.type = StreamType::Audio;
        info.sampleRate = p->sample_rate;
        info.channels = p->ch_layout.nb_channels;
    }
    info.frames = stream->nb_frames;
    // An AVI stream's length is counted in its own time base when no duration is given (audio).
    std::int64_t length = stream->duration != AV_NOPTS_VALUE ? stream->duration : stream->nb_frames;
    info.seconds = static_cast<double>(length) * av_q2d(stream->time_base);
    return info;
}

}  // namespace avi
