/*
 * Opens every input, builds an AVI whose stream table takes each video or audio stream of the
 * inputs in order until maxStreams are taken, and copies their packets without re-encoding. Each
 * Input keeps a single pending packet as lookahead. The merge loop writes whichever pending packet
 * is earliest across all inputs, rescaled to its output stream's time base, and then refills that
 * input. Progress is payload bytes written over the inputs' combined file sizes. The output goes
 * to the AtomicFileWriter's temporary path and is committed only after the trailer and the close
 * succeed.
 */
#include "platform/avi/avi_remux.h"

#include "base/atomic_write.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/ffmpeg_input.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace avi {
namespace {

// One opened input, its map from input stream index to output stream index, and its lookahead
// packet; the destructor frees the packet and closes the input.
struct Input {
    AVFormatContext* format = nullptr;
    std::vector<int> outputIndex;  // per input stream; -1 when left out
    AVPacket* pending = nullptr;   // the next packet to write, or null at the end
    // Set at the end of the input or on a read error; the merge loop skips finished inputs, so
    // their pending packet is never used again.
    bool finished = false;
    ~Input() {
        av_packet_free(&pending);
        avformat_close_input(&format);
    }
};

// Reads the input's next packet of a kept stream into pending; false at the end or on an error.
bool Advance(Input& input, std::int32_t& error) {
    // Packets of streams that were left out are unreferenced and skipped, so pending can be read
    // into again.
    while (true) {
        int result = av_read_frame(input.format, input.pending);
        // The end of an input is not an error: error is left as it was.
        if (result == AVERROR_EOF) {
            input.finished = true;
            return false;
        }
        if (result < 0) {
            error = FromFfmpeg(result, Stage::Read);
            input.finished = true;
            return false;
        }
        if (input.outputIndex[input.pending->stream_index] >= 0) return true;
        av_packet_unref(input.pending);
    }
}

// The packet's time in the input stream, for interleaving.
std::int64_t PacketTime(const AVPacket* packet) {
    // dts is preferred because the muxer wants decode order; a packet with no dts but pts 40 gives
    // 40, and one with neither gives 0.
    return packet->dts != AV_NOPTS_VALUE ? packet->dts : (packet->pts != AV_NOPTS_VALUE ? packet->pts : 0);
}

}  // namespace

RemuxResult RemuxFiles(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& output,
                       int maxStreams, const RemuxProgress& progress) {
    RemuxResult result;
    std::vector<std::unique_ptr<Input>> opened;
    for (const auto& path : inputs) {
        auto input = std::make_unique<Input>();
        // On an open error the inputs opened so far are closed by their unique_ptr, and no output
        // file has been created yet.
        std::int32_t error = OpenInputFile(path, &input->format);
        if (error != kOk) {
            result.openError = error;
            return result;
        }
        opened.push_back(std::move(input));
    }

    AtomicFileWriter file;
    AVFormatContext* out = nullptr;
    // Frees the output context and closes its file on every return from here on, including the
    // early failures.
    struct OutputGuard {
        AVFormatContext*& out;
        ~OutputGuard() {
            if (out != nullptr) {
                avio_closep(&out->pb);
                avformat_free_context(out);
            }
        }
    } guard{out};
    // Records the code in saveError and returns the result with the streams described so far.
    auto fail = [&](std::int32_t code) {
        result.saveError = code;
        return result;
    };
    if (!file.Open(output)) return fail(AVIERR_FILEOPEN);
    if (avformat_alloc_output_context2(&out, nullptr, "avi", nullptr) < 0) return fail(AVIERR_MEMORY);

    std::int64_t totalBytes = 0;
    for (auto& input : opened) {
        // avio_size is negative when the size is unknown; such an input adds 0 to the total.
        totalBytes += std::max<std::int64_t>(avio_size(input->format->pb), 0);
        for (unsigned i = 0; i < input->format->nb_streams; ++i) {
            AVStream* in = input->format->streams[i];
            auto type = in->codecpar->codec_type;
            // The limit counts the streams taken from all inputs, so with maxStreams 3 and two
            // inputs of video and audio, the second input's audio is left out.
            bool keep = static_cast<int>(result.streams.size()) < maxStreams &&
                        (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO);
            if (!keep) {
                input->outputIndex.push_back(-1);
                continue;
            }
            AVStream* stream = avformat_new_stream(out, nullptr);
            if (stream == nullptr || avcodec_parameters_copy(stream->codecpar, in->codecpar) < 0) {
                return fail(AVIERR_MEMORY);
            }
            // The muxer picks the tag it stores for the codec.
            stream->codecpar->codec_tag = 0;
            // avformat_write_header may still change the output time base, which is why every
            // packet is rescaled before writing.
            stream->time_base = in->time_base;
            stream->avg_frame_rate = in->avg_frame_rate;
            stream->r_frame_rate = in->r_frame_rate;
            input->outputIndex.push_back(stream->index);
            result.streams.push_back(DescribeStream(in));
        }
        input->pending = av_packet_alloc();
        if (input->pending == nullptr) return fail(AVIERR_MEMORY);
    }

    // Only the temporary path is written; the target path is not touched before Commit.
    int status = avio_open(&out->pb, file.TemporaryPath().c_str(), AVIO_FLAG_WRITE);
    if (status < 0) return fail(FromFfmpeg(status, Stage::Open));
    status = avformat_write_header(out, nullptr);
    // The muxer reports EINVAL when it cannot set up a stream, which is reported as unsupported.
    if (status < 0)
        return fail(status == AVERROR(EINVAL) ? AVIERR_UNSUPPORTED : FromFfmpeg(status, Stage::Write));

    std::int32_t readError = kOk;
    // Primes every input's lookahead; an input with no kept packet is finished at once.
    for (auto& input : opened) Advance(*input, readError);
    std::int64_t bytesDone = 0;
    int sinceProgress = 0;
    // Ends when a read fails or, through the break below, when every input is finished.
    while (readError == kOk) {
        // The earliest pending packet of all inputs goes next.
        Input* next = nullptr;
        for (auto& input : opened) {
            if (input->finished) continue;
            // av_compare_ts compares across time bases. Video dts 5 in 1/10 (0.5 s) against audio
            // dts 3000 in 1/8000 (0.375 s) sends the audio first. Since a tie does not replace
            // next, the earlier input wins.
            if (next == nullptr ||
                av_compare_ts(PacketTime(input->pending),
                              input->format->streams[input->pending->stream_index]->time_base,
                              PacketTime(next->pending),
                              next->format->streams[next->pending->stream_index]->time_base) < 0) {
                next = input.get();
            }
        }
        if (next == nullptr) break;
        AVPacket* packet = next->pending;
        AVStream* in = next->format->streams[packet->stream_index];
        AVStream* stream = out->streams[next->outputIndex[packet->stream_index]];
        // Counts payload only, not container overhead, so the fraction can pass 1; it is capped
        // when reported.
        bytesDone += packet->size;
        av_packet_rescale_ts(packet, in->time_base, stream->time_base);
        // The output index is set only after in and stream were looked up with the input's index.
        packet->stream_index = stream->index;
        // The input's byte position means nothing in the output file.
        packet->pos = -1;
        // av_interleaved_write_frame takes the packet's data and leaves it blank, so Advance can
        // read into it again.
        status = av_interleaved_write_frame(out, packet);
        if (status < 0) return fail(FromFfmpeg(status, Stage::Write));
        // Reports every 16 packets: with 100000 total bytes and 25000 done, progress gets 0.25.
        if (progress && ++sinceProgress >= 16) {
            sinceProgress = 0;
            double done =
                totalBytes > 0 ? static_cast<double>(bytesDone) / static_cast<double>(totalBytes) : 0;
            if (!progress(done > 1 ? 1 : done)) return fail(AVIERR_USERABORT);
        }
        Advance(*next, readError);
    }
    // A read error fails the whole save, although packets have already been written.
    if (readError != kOk) return fail(readError);
    status = av_write_trailer(out);
    if (status < 0) return fail(FromFfmpeg(status, Stage::Write));
    // pb->error catches writes that failed earlier; closing flushes what is still buffered.
    if (out->pb->error < 0 || avio_closep(&out->pb) < 0) return fail(AVIERR_FILEWRITE);
    if (!file.Commit()) return fail(AVIERR_FILEWRITE);
    // Reported only after the commit, so its return value can no longer cancel anything.
    if (progress) progress(1.0);
    return result;
}

}  // namespace avi
