/*
 * Encodes pictures into a one-stream AVI through FFmpeg. State owns every resource of one write.
 * Open creates State and opens the temporary file; AddVideoStream sets up and opens the encoder,
 * adds the stream and writes the header. WriteFrame converts a DIB into the shared frame, and
 * RepeatFrame encodes that frame at consecutive frame numbers. Commit drains the encoder, writes
 * the trailer, closes and renames the file. Commit and Discard both drop State, so a new write
 * needs Open again.
 */
#include "platform/avi/avi_writer.h"

#include "base/atomic_write.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/ffmpeg_frames.h"
#include "platform/avi/ffmpeg_input.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace avi {

struct AviWriter::State {
    AtomicFileWriter file;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // Set for the uncompressed handler; it decides the pixel format and keeps the DIB's row order.
    bool raw = false;
    // Set once the header is written; WriteFrame and Commit refuse to run before it.
    bool headerWritten = false;
    bool hasPicture = false;  // the frame holds a converted picture
    // The pts of the next frame in the encoder's 1/rate time base, and so also the number of
    // frames sent.
    std::int64_t nextFrame = 0;

    // The context's file is closed before the context is freed, because avformat_free_context does
    // not close it.
    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (format != nullptr) {
            avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends a frame (null: the end) and writes every packet the encoder gives back.
    std::int32_t Encode(const AVFrame* picture) {
        // A null picture puts the encoder into draining.
        int result = avcodec_send_frame(encoder, picture);
        if (result < 0) return FromFfmpeg(result, Stage::Compress);
        while (true) {
            result = avcodec_receive_packet(encoder, packet);
            // EAGAIN means the encoder wants more input, and EOF means draining is done; both end
            // this call successfully.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return kOk;
            if (result < 0) return FromFfmpeg(result, Stage::Compress);
            // Converts from the encoder's 1/rate to the stream's time base, which the muxer may
            // have changed when it wrote the header.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            result = av_interleaved_write_frame(format, packet);
            if (result < 0) return FromFfmpeg(result, Stage::Write);
        }
    }
};

namespace {

// Quality 0..10000 as a quantiser 31..1, for the encoders that take one.
int QuantiserFor(int quality) {
    quality = std::clamp(quality, 0, 10000);
    // Quality 10000 gives 1, 5000 gives 31 - 15 = 16, and 0 gives 31.
    return 31 - quality * 30 / 10000;
}

AVPixelFormat EncoderFormat(const AVCodec* codec, bool raw, int bits) {
    // The raw formats match what DibPixelFormat gives for 16- and 24-bit DIBs; any other depth is
    // stored as 24 bits.
    if (raw) return bits == 16 ? AV_PIX_FMT_RGB555LE : AV_PIX_FMT_BGR24;
    // Takes the first format the encoder lists, and falls back to BGR24 when it lists none.
    if (codec->pix_fmts != nullptr) return codec->pix_fmts[0];
    return AV_PIX_FMT_BGR24;
}

}  // namespace

AviWriter::AviWriter() = default;
// Ensures that an uncommitted write goes through Discard.
AviWriter::~AviWriter() { Discard(); }

std::int32_t AviWriter::Open(const std::filesystem::path& path) {
    // Opening again drops any write in progress first.
    Discard();
    QuietFfmpegLog();
    auto state = std::make_unique<State>();
    // On any failure here the new State is destroyed locally and s_ stays empty, so later calls
    // return AVIERR_BADHANDLE.
    if (!state->file.Open(path)) return AVIERR_FILEOPEN;
    int result = avformat_alloc_output_context2(&state->format, nullptr, "avi", nullptr);
    if (result < 0) return FromFfmpeg(result, Stage::Open);
    result = avio_open(&state->format->pb, state->file.TemporaryPath().c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return FromFfmpeg(result, Stage::Open);
    s_ = std::move(state);
    return kOk;
}

std::int32_t AviWriter::AddVideoStream(int width, int height, int bits, int rate,
                                       const CompressOptions& options) {
    // One stream per writer: a second call finds an encoder and fails.
    if (!s_ || s_->encoder != nullptr) return AVIERR_BADHANDLE;
    // The area is computed in 64 bits so that width × height cannot overflow int.
    if (width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide ||
        std::int64_t{width} * height > kMaxFramePixels) {
        return AVIERR_BADSIZE;
    }
    if (rate < 1) return AVIERR_BADPARAM;
    auto compressor = FindCompressor(options.handler);
    if (!compressor) return AVIERR_NOCOMPRESSOR;
    const AVCodec* codec = avcodec_find_encoder_by_name(compressor->encoder.c_str());
    if (codec == nullptr) return AVIERR_NOCOMPRESSOR;
    s_->raw = options.handler == kUncompressed;

    s_->encoder = avcodec_alloc_context3(codec);
    s_->packet = av_packet_alloc();
    s_->frame = av_frame_alloc();
    if (s_->encoder == nullptr || s_->packet == nullptr || s_->frame == nullptr) return AVIERR_MEMORY;
    AVCodecContext* c = s_->encoder;
    c->width = width;
    c->height = height;
    c->time_base = AVRational{1, rate};
    c->framerate = AVRational{rate, 1};
    c->pix_fmt = EncoderFormat(codec, s_->raw, bits);
    // When keyFrameEvery is not positive, the GOP is 1048576 frames, so key frames are requested
    // only that rarely.
    c->gop_size = options.keyFrameEvery > 0 ? options.keyFrameEvery : 1 << 20;
    // Without B-frames the encoder does not reorder frames.
    c->max_b_frames = 0;
    // A negative quality leaves the encoder's own rate control; otherwise a fixed quantiser is
    // set, in lambda units.
    if (options.quality >= 0) {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * QuantiserFor(options.quality);
    }
    // dataRate is in bytes per second, and bit_rate is in bits.
    if (options.dataRate > 0) c->bit_rate = std::int64_t{options.dataRate} * 8;
    if (s_->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Encoders marked experimental are still allowed when the author picked them by name.
    c->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    int result = avcodec_open2(c, codec, nullptr);
    // A compressor that refuses the picture's format (msvc wants sides that are multiples of 4)
    // reports a bad format, as the video services do.
    if (result == AVERROR(ENOMEM)) return AVIERR_MEMORY;
    if (result < 0) return AVIERR_BADFORMAT;

    // The stream gets the encoder's settings, so packets need rescaling only if the muxer changes
    // its time base.
    s_->stream = avformat_new_stream(s_->format, nullptr);
    if (s_->stream == nullptr) return AVIERR_MEMORY;
    s_->stream->time_base = c->time_base;
    s_->stream->avg_frame_rate = c->framerate;
    result = avcodec_parameters_from_context(s_->stream->codecpar, c);
    if (result < 0) return FromFfmpeg(result, Stage::Open);
    // Uncompressed frames are stored bottom-up, as DIB rows are.
    if (s_->raw) av_opt_set_int(s_->format->priv_data, "flipped_raw_rgb", 1, 0);
    result = avformat_write_header(s_->format, nullptr);
    if (result < 0) return FromFfmpeg(result, Stage::Write);
    s_->headerWritten = true;

    // The frame buffer is allocated once, in the encoder's format, and reused by every WriteFrame.
    s_->frame->format = c->pix_fmt;
    s_->frame->width = width;
    s_->frame->height = height;
    result = av_frame_get_buffer(s_->frame, 0);
    if (result < 0) return AVIERR_MEMORY;
    return kOk;
}

std::int32_t AviWriter::WriteFrame(const DibBytes& dib, int count) {
    // Fails until AddVideoStream has written the header.
    if (!s_ || !s_->headerWritten) return AVIERR_BADHANDLE;
    auto view = ViewDib(dib);
    if (!view) return AVIERR_BADFORMAT;
    if (view->width != s_->encoder->width || view->height != s_->encoder->height) return AVIERR_BADSIZE;
    // The encoder may still hold the previous picture; give the new one buffers of its own.
    if (av_frame_make_writable(s_->frame) < 0) return AVIERR_MEMORY;
    // Uncompressed streams keep the DIB's bottom-up rows, which matches the muxer's
    // flipped_raw_rgb option.
    if (!DibToFrame(*view, s_->frame, s_->raw, &s_->scaler)) return AVIERR_BADFORMAT;
    s_->hasPicture = true;
    // A count below 1 becomes 1, so the new picture is always written at least once.
    return RepeatFrame(std::max(count, 1));
}

std::int32_t AviWriter::RepeatFrame(int count) {
    // Fails before any WriteFrame; a count of 0 or less writes nothing.
    if (!s_ || !s_->hasPicture) return AVIERR_BADHANDLE;
    for (int i = 0; i < count; ++i) {
        // At rate 10, frame number 15 is shown at 1.5 s.
        s_->frame->pts = s_->nextFrame;
        std::int32_t error = s_->Encode(s_->frame);
        if (error != kOk) return error;
        // Advanced only after a successful encode, so FrameCount counts frames handed to the
        // encoder.
        ++s_->nextFrame;
    }
    return kOk;
}

std::int64_t AviWriter::FrameCount() const { return s_ ? s_->nextFrame : 0; }

std::int32_t AviWriter::Commit() {
    if (!s_ || !s_->headerWritten) return AVIERR_BADHANDLE;
    // Drains the encoder so that delayed packets reach the file before the trailer.
    std::int32_t error = s_->Encode(nullptr);
    if (error == kOk) {
        int result = av_write_trailer(s_->format);
        if (result < 0) error = FromFfmpeg(result, Stage::Write);
    }
    if (error == kOk && s_->format->pb->error < 0) error = AVIERR_FILEWRITE;
    // The close is attempted even after an error so the file is released; the first error is kept.
    if (avio_closep(&s_->format->pb) < 0 && error == kOk) error = AVIERR_FILEWRITE;
    if (error == kOk && !s_->file.Commit()) error = AVIERR_FILEWRITE;
    // Drops State whether or not the commit succeeded.
    Discard();
    return error;
}

void AviWriter::Discard() {
    if (!s_) return;
    // The temporary file is closed before it is discarded.
    if (s_->format != nullptr) avio_closep(&s_->format->pb);
    s_->file.Discard();
    s_.reset();
}

}  // namespace avi
