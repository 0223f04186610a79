#include "platform/mci/last_video_frame.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <filesystem>

#include "platform/mci/gst_environment.h"
#include "platform/mci/sample_image.h"

namespace {

using Clock = std::chrono::steady_clock;

// Files longer than this are sought to shortly before their end instead of decoded whole.
constexpr GstClockTime kSeekFrom = 2 * GST_SECOND;
constexpr GstClockTime kSeekBeforeEnd = GST_SECOND;
// A demuxer that fails while the decoder is still setting it up can have its error swallowed and
// then never gives a stream: a file that shows none by this time is taken as broken.
constexpr auto kFirstStreamWithin = std::chrono::seconds(3);

struct Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* convert = nullptr;
    GstElement* sink = nullptr;
    std::atomic<bool> streamSeen{false};

    ~Pipeline() {
        if (pipeline == nullptr) return;
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
};

bool IsVideoPad(GstPad* pad) {
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (caps == nullptr) caps = gst_pad_query_caps(pad, nullptr);
    if (caps == nullptr) return false;
    const bool video = gst_caps_get_size(caps) > 0 &&
                       g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "video/");
    gst_caps_unref(caps);
    return video;
}

// Runs on a streaming thread for each decoded stream: the first video goes to the converter, every
// other stream into a sink of its own that drops it, so that it cannot hold up the demuxer.
void OnPadAdded(GstElement*, GstPad* pad, gpointer data) {
    auto* parts = static_cast<Pipeline*>(data);
    parts->streamSeen = true;
    GstPad* target = nullptr;
    if (IsVideoPad(pad)) {
        target = gst_element_get_static_pad(parts->convert, "sink");
        if (gst_pad_is_linked(target)) {
            gst_object_unref(target);
            target = nullptr;
        }
    }
    if (target == nullptr) {
        GstElement* drop = gst_element_factory_make("fakesink", nullptr);
        if (drop == nullptr) return;
        g_object_set(drop, "sync", FALSE, "async", FALSE, nullptr);
        gst_bin_add(GST_BIN(parts->pipeline), drop);
        gst_element_sync_state_with_parent(drop);
        target = gst_element_get_static_pad(drop, "sink");
    }
    gst_pad_link(pad, target);
    gst_object_unref(target);
}

// A file without video would leave the sink waiting for a frame until the time is up; its end is
// an error at once.
void OnNoMorePads(GstElement* decode, gpointer data) {
    auto* parts = static_cast<Pipeline*>(data);
    GstPad* target = gst_element_get_static_pad(parts->convert, "sink");
    const bool linked = gst_pad_is_linked(target);
    gst_object_unref(target);
    if (!linked) GST_ELEMENT_ERROR(decode, STREAM, WRONG_TYPE, ("The file holds no video."), (nullptr));
}

bool Build(Pipeline& parts, const std::string& path) {
    parts.pipeline = gst_pipeline_new(nullptr);
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    GstElement* decode = gst_element_factory_make("decodebin", nullptr);
    parts.convert = gst_element_factory_make("videoconvert", nullptr);
    parts.sink = gst_element_factory_make("appsink", nullptr);
    if (parts.pipeline == nullptr || source == nullptr || decode == nullptr || parts.convert == nullptr ||
        parts.sink == nullptr) {
        for (GstElement* made : {source, decode, parts.convert, parts.sink})
            if (made != nullptr) gst_object_unref(gst_object_ref_sink(made));
        return false;
    }
    g_object_set(source, "location", path.c_str(), nullptr);
    // The size limit is part of the caps: a bigger video fails to negotiate, which is an error.
    GstCaps* caps =
        gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", GST_TYPE_INT_RANGE, 1,
                            kLastFrameMaxSide, "height", GST_TYPE_INT_RANGE, 1, kLastFrameMaxSide, nullptr);
    // Frames are taken as fast as they are decoded; only the newest waits to be taken.
    g_object_set(parts.sink, "caps", caps, "sync", FALSE, "max-buffers", 1u, "drop", TRUE, nullptr);
    gst_caps_unref(caps);
    gst_bin_add_many(GST_BIN(parts.pipeline), source, decode, parts.convert, parts.sink, nullptr);
    if (!gst_element_link(source, decode) || !gst_element_link(parts.convert, parts.sink)) return false;
    g_signal_connect(decode, "pad-added", G_CALLBACK(OnPadAdded), &parts);
    g_signal_connect(decode, "no-more-pads", G_CALLBACK(OnNoMorePads), &parts);
    return true;
}

// Waits for the first of the message types, or an error, until the deadline. True when one of
// types came before any error.
bool WaitFor(GstBus* bus, GstMessageType types, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    GstMessage* message = gst_bus_timed_pop_filtered(bus, static_cast<GstClockTime>(left.count()),
                                                     static_cast<GstMessageType>(types | GST_MESSAGE_ERROR));
    if (message == nullptr) return false;
    const bool wanted = GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR;
    gst_message_unref(message);
    return wanted;
}

// The first preroll: as WaitFor, and also over when no stream has shown up in good time.
bool WaitForPreroll(GstBus* bus, const Pipeline& parts, Clock::time_point deadline) {
    const Clock::time_point streamDeadline = std::min(deadline, Clock::now() + kFirstStreamWithin);
    constexpr auto kStep = std::chrono::milliseconds(50);
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!parts.streamSeen && now >= streamDeadline) return false;
        if (now >= deadline) return false;
        const auto step = std::min<Clock::duration>(kStep, deadline - now);
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(step);
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, static_cast<GstClockTime>(left.count()),
            static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR));
        if (message == nullptr) continue;
        const bool done = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE;
        gst_message_unref(message);
        return done;
    }
}

bool ErrorPosted(GstBus* bus) {
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    if (message == nullptr) return false;
    gst_message_unref(message);
    return true;
}

// Pulls every frame up to the end and keeps the last; null on an error or when the deadline
// passes first. The sink gives the end only once its frames are taken, so they are taken as they
// come rather than waited out on the bus.
GstSample* PullToEnd(GstAppSink* sink, GstBus* bus, Clock::time_point deadline) {
    constexpr GstClockTime kStep = 50 * GST_MSECOND;
    GstSample* last = nullptr;
    for (;;) {
        if (ErrorPosted(bus) || Clock::now() >= deadline) break;
        if (GstSample* sample = gst_app_sink_try_pull_sample(sink, kStep)) {
            if (last != nullptr) gst_sample_unref(last);
            last = sample;
            continue;
        }
        if (!gst_app_sink_is_eos(sink)) continue;
        // A file of one frame may have given it only as the preroll.
        if (last == nullptr) last = gst_app_sink_try_pull_preroll(sink, 0);
        return last;
    }
    if (last != nullptr) gst_sample_unref(last);
    return nullptr;
}

}  // namespace

QImage DecodeLastVideoFrame(const std::string& path, std::chrono::milliseconds limit) {
    // Anything but a plain file (a pipe, a device) could block the reader in its open for good.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !EnsureGstInitialized()) return {};
    const Clock::time_point deadline = Clock::now() + limit;
    Pipeline parts;
    if (!Build(parts, path)) return {};
    GstBus* bus = gst_element_get_bus(parts.pipeline);
    QImage frame;

    // Prerolled, the length is known; a long file goes near its end, to the key frame before.
    bool prerolled = gst_element_set_state(parts.pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
                     WaitForPreroll(bus, parts, deadline);
    gint64 duration = 0;
    if (prerolled && gst_element_query_duration(parts.pipeline, GST_FORMAT_TIME, &duration) &&
        static_cast<GstClockTime>(duration) > kSeekFrom) {
        const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT |
                                                     GST_SEEK_FLAG_SNAP_BEFORE);
        // A file that cannot seek is decoded from where it is. An error while seeking is taken off
        // the bus here, so it ends the decoding here too.
        if (gst_element_seek_simple(parts.pipeline, GST_FORMAT_TIME, flags,
                                    duration - static_cast<gint64>(kSeekBeforeEnd))) {
            prerolled = WaitFor(bus, GST_MESSAGE_ASYNC_DONE, deadline);
        }
    }
    if (prerolled && gst_element_set_state(parts.pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
        GstSample* last = PullToEnd(GST_APP_SINK(parts.sink), bus, deadline);
        if (last != nullptr) {
            frame = ImageFromSample(last);
            gst_sample_unref(last);
        }
    }
    gst_object_unref(bus);
    return frame;
}
