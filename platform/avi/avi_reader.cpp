/*
 * Opens a media file with FFmpeg, records a StreamInfo for each stream, and decodes a chosen video
 * stream from its start, handing each frame to a visitor as a DIB. Open must succeed before
 * DecodeVideo, which reuses the format context held in State; each decode builds a fresh decoder,
 * feeds it packet by packet, and frees its FFmpeg objects on every return path.
 */
#include "platform/avi/avi_reader.h"

#include "platform/avi/avi_errors.h"
#include "platform/avi/ffmpeg_frames.h"
#include "platform/avi/ffmpeg_input.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace avi {

struct AviReader::State {
    AVFormatContext* format = nullptr;
    ~State() { avformat_close_input(&format); }
};

AviReader::AviReader() = default;
AviReader::~AviReader() = default;

std::int32_t AviReader::Open(const std::filesystem::path& path) {
    // Clears the previous file first, so a failed open leaves the reader with no file and no
    // streams; the new state is kept only once the file has opened.
    s_.reset();
    streams_.clear();
    auto state = std::make_unique<State>();
    std::int32_t error = OpenInputFile(path, &state->format);
    if (error != kOk) return error;
    for (unsigned i = 0; i < state->format->nb_streams; ++i)
        streams_.push_back(DescribeStream(state->format->streams[i]));
    s_ = std::move(state);
    return kOk;
}

std::int32_t AviReader::DecodeVideo(int index, const FrameVisitor& visit) {
    if (!s_ || index < 0 || index >= static_cast<int>(streams_.size())) return AVIERR_BADHANDLE;
    AVStream* stream = s_->format->streams[index];
    const AVCodecParameters* p = stream->codecpar;
    if (p->codec_type != AVMEDIA_TYPE_VIDEO) return AVIERR_BADPARAM;
    // Frame sizes from the file are checked against the DIB limits before any decoder or scaler is
    // set up for them.
    if (p->width < 1 || p->height < 1 || p->width > kMaxFrameSide || p->height > kMaxFrameSide ||
        std::int64_t{p->width} * p->height > kMaxFramePixels) {
        return AVIERR_BADSIZE;
    }
    const AVCodec* codec = avcodec_find_decoder(p->codec_id);
    if (codec == nullptr) return AVIERR_NOCOMPRESSOR;
    // Owns the decoder objects so each early return frees them; the FFmpeg free functions accept
    // null, so a partly built set needs no special case.
    struct Resources {
        AVCodecContext* decoder = nullptr;
        AVPacket* packet = nullptr;
        AVFrame* frame = nullptr;
        SwsContext* scaler = nullptr;
        ~Resources() {
            sws_freeContext(scaler);
            av_frame_free(&frame);
            av_packet_free(&packet);
            avcodec_free_context(&decoder);
        }
    } r;
    r.decoder = avcodec_alloc_context3(codec);
    r.packet = av_packet_alloc();
    r.frame = av_frame_alloc();
    if (r.decoder == nullptr || r.packet == nullptr || r.frame == nullptr) return AVIERR_MEMORY;
    if (avcodec_parameters_to_context(r.decoder, p) < 0) return AVIERR_BADFORMAT;
    r.decoder->thread_count = 1;
    if (avcodec_open2(r.decoder, codec, nullptr) < 0) return AVIERR_COMPRESSOR;
    // Rewinds to the stream's start so every call sees every frame; if that seek fails, a
    // file-wide seek is tried and its result ignored.
    if (av_seek_frame(s_->format, index, 0, AVSEEK_FLAG_BACKWARD) < 0) {
        avformat_seek_file(s_->format, -1, INT64_MIN, 0, 0, 0);
    }

    int number = 0;
    // Hands every picture the decoder has ready to the visitor; false when the visitor stops.
    auto drain = [&]() -> bool {
        while (avcodec_receive_frame(r.decoder, r.frame) >= 0) {
            DibBytes dib = FrameToDib(r.frame, &r.scaler);
            av_frame_unref(r.frame);
            if (!visit(++number, dib)) return false;
        }
        return true;
    };
    while (true) {
        int result = av_read_frame(s_->format, r.packet);
        if (result == AVERROR_EOF) break;
        if (result < 0) return FromFfmpeg(result, Stage::Read);
        if (r.packet->stream_index != index) {
            av_packet_unref(r.packet);
            continue;
        }
        result = avcodec_send_packet(r.decoder, r.packet);
        av_packet_unref(r.packet);
        if (result < 0) {
            // A frame the decoder refuses still has its place in the sequence, without a picture.
            if (!visit(++number, DibBytes{})) return AVIERR_USERABORT;
            continue;
        }
        if (!drain()) return AVIERR_USERABORT;
    }
    // A null packet puts the decoder into draining, so frames it still holds come out in the last
    // drain.
    avcodec_send_packet(r.decoder, nullptr);
    if (!drain()) return AVIERR_USERABORT;
    return kOk;
}

}  // namespace avi
