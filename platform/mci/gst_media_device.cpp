/*
 * Runs one opened media file as a playbin pipeline and carries out the media commands on it. Open
 * builds the pipeline with an appsink that copies each video frame into frames_, adds the chosen
 * audio sink, installs a synchronous bus handler and blocks until the pipeline has prerolled. Only
 * after that are relay_ and, for files with video, the window created. Pipeline threads and the
 * user-interface thread share mode_, the failure state, atEnd_ and the waiting notify window under
 * mutex_, and changed_ wakes the waits in Open and WaitForEnd. Repaints and loop restarts are
 * queued through relay_ onto its thread.
 */
#include "platform/mci/gst_media_device.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>

#include "platform/mci/gst_environment.h"
#include "platform/mci/mci_errors.h"
#include "platform/mci/mci_notify.h"
#include "platform/mci/mci_video_widget.h"
#include "platform/mci/sample_image.h"

namespace {

using namespace std::chrono_literals;

// Opening a wave file takes milliseconds, a MIDI file a second or two (the synthesizer loads its
// sound font); on a loaded machine several times that. One that has not prerolled by then never
// will.
constexpr auto kPrerollTimeout = 30s;
// A "play ... wait" whose position stops moving for this long is given up instead of hanging.
constexpr auto kStallTimeout = 5s;

// playbin's flag bits: video, audio and software volume; no subtitles.
constexpr guint kPlayFlags = 0x1 | 0x2 | 0x10;

// A missing or unreadable resource means file not found, and any other resource error a hardware
// error. A missing plugin or codec means no driver could load, and anything else, including no
// error at all, an invalid file.
int ErrorFromGst(const GError* error) {
    if (error == nullptr) return mci_error::kInvalidFile;
    if (error->domain == GST_RESOURCE_ERROR) {
        if (error->code == GST_RESOURCE_ERROR_NOT_FOUND || error->code == GST_RESOURCE_ERROR_OPEN_READ) {
            return mci_error::kFileNotFound;
        }
        return mci_error::kHardware;
    }
    if (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN) {
        return mci_error::kCannotLoadDriver;
    }
    if (error->domain == GST_STREAM_ERROR && error->code == GST_STREAM_ERROR_CODEC_NOT_FOUND) {
        return mci_error::kCannotLoadDriver;
    }
    return mci_error::kInvalidFile;
}

}  // namespace

// Any value outside the four reads as not ready.
const char* MciModeText(MciMode mode) {
    switch (mode) {
    case MciMode::NotReady: return "not ready";
    case MciMode::Stopped: return "stopped";
    case MciMode::Playing: return "playing";
    case MciMode::Paused: return "paused";
    }
    return "not ready";
}

std::unique_ptr<GstMediaDevice> GstMediaDevice::Open(const std::string& path, const QString& alias,
                                                     QWidget* parent, bool child, int& error) {
    if (!EnsureGstInitialized()) {
        error = mci_error::kCannotLoadDriver;
        return nullptr;
    }
    GError* uriError = nullptr;
    // A path that cannot become a URI counts as a missing file.
    gchar* uri = gst_filename_to_uri(path.c_str(), &uriError);
    if (uri == nullptr) {
        if (uriError != nullptr) g_error_free(uriError);
        error = mci_error::kFileNotFound;
        return nullptr;
    }
    std::unique_ptr<GstMediaDevice> device(new GstMediaDevice());
    device->uri_ = uri;
    g_free(uri);
    device->alias_ = alias;

    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    GstElement* videoSink = gst_element_factory_make("appsink", nullptr);
    GstElement* audioSink = MakeAudioSink();
    // If any element is missing the open fails, and each element that was made is sunk and
    // released.
    if (playbin == nullptr || videoSink == nullptr || audioSink == nullptr) {
        for (GstElement* element : {playbin, videoSink, audioSink}) {
            if (element != nullptr) gst_object_unref(gst_object_ref_sink(element));
        }
        error = mci_error::kCannotLoadDriver;
        return nullptr;
    }
    // Sinking the floating reference makes playbin_ the owner that the destructor releases.
    device->playbin_ = GST_ELEMENT(gst_object_ref_sink(playbin));

    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
    // With max-buffers 2 and drop, older frames are discarded when the consumer falls behind, and
    // sync paces frames to the clock.
    g_object_set(videoSink, "caps", caps, "sync", TRUE, "max-buffers", 2u, "drop", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    // Both callbacks run on streaming threads; each stores the frame in frames_ and queues a
    // repaint. The preroll frame arrives before play, and CreateVideoWindow sizes the window from
    // it.
    callbacks.new_preroll = [](GstAppSink* sink, gpointer self) {
        if (GstSample* sample = gst_app_sink_pull_preroll(sink)) {
            static_cast<GstMediaDevice*>(self)->frames_->Put(ImageFromSample(sample));
            gst_sample_unref(sample);
            static_cast<GstMediaDevice*>(self)->RequestRepaint();
        }
        return GST_FLOW_OK;
    };
    callbacks.new_sample = [](GstAppSink* sink, gpointer self) {
        if (GstSample* sample = gst_app_sink_pull_sample(sink)) {
            static_cast<GstMediaDevice*>(self)->frames_->Put(ImageFromSample(sample));
            gst_sample_unref(sample);
            static_cast<GstMediaDevice*>(self)->RequestRepaint();
        }
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(videoSink), &callbacks, device.get(), nullptr);

    g_object_set(device->playbin_, "uri", device->uri_.c_str(), "audio-sink", audioSink, "video-sink",
                 videoSink, "flags", kPlayFlags, nullptr);
    // Fires for each element that playbin creates, which lets OnElementSetup give fluiddec its
    // sound font.
    g_signal_connect(device->playbin_, "element-setup", G_CALLBACK(&GstMediaDevice::OnElementSetup),
                     device.get());
    GstBus* bus = gst_element_get_bus(device->playbin_);
    // The handler runs on whichever thread posts a message, so HandleMessage has to lock. No main
    // loop or bus watch is needed.
    gst_bus_set_sync_handler(
        bus,
        [](GstBus* b, GstMessage* m, gpointer self) {
            return static_cast<GstBusSyncReply>(OnBusMessage(b, m, self));
        },
        device.get(), nullptr);
    gst_object_unref(bus);

    // Blocks the caller for up to kPrerollTimeout. On failure, device is destroyed on return and
    // its destructor tears down the pipeline.
    error = device->WaitUntilPrerolled();
    if (error != mci_error::kNone) return nullptr;

    gint videoStreams = 0;
    // Counted after preroll, when playbin has found the streams.
    g_object_get(device->playbin_, "n-video", &videoStreams, nullptr);
    device->hasVideo_ = videoStreams > 0;
    {
        std::lock_guard lock(device->mutex_);
        // relay_ belongs to the opening thread, which is where queued calls through it run. Until
        // it exists, no repaint or loop restart is queued.
        device->relay_ = std::make_unique<QObject>();
    }
    if (device->hasVideo_) device->CreateVideoWindow(parent, child, path);
    error = mci_error::kNone;
    return device;
}

GstMediaDevice::~GstMediaDevice() {
    if (playbin_ != nullptr) {
        // Going to NULL joins the pipeline's threads, after which nothing calls back into this.
        gst_element_set_state(playbin_, GST_STATE_NULL);
        GstBus* bus = gst_element_get_bus(playbin_);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        // Removes the element-setup handler connected with this as its data.
        g_signal_handlers_disconnect_by_data(playbin_, this);
        gst_object_unref(playbin_);
    }
    {
        std::lock_guard lock(mutex_);
        // A notify that is still waiting ends as aborted.
        PostNotifyLocked(pendingNotify_, kMciNotifyAborted);
        pendingNotify_ = 0;
    }
    {
        std::lock_guard lock(mutex_);
        // Destroyed only after the pipeline stopped, so no streaming thread can queue onto it any
        // more. Calls already queued go with it.
        relay_.reset();
    }
    // Without an application the widgets are already gone with it.
    if (widget_ != nullptr && QCoreApplication::instance() != nullptr) delete widget_.data();
}

int GstMediaDevice::OnBusMessage(GstBus*, GstMessage* message, void* self) {
    static_cast<GstMediaDevice*>(self)->HandleMessage(message);
    return GST_BUS_DROP;
}

void GstMediaDevice::HandleMessage(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        const int number = ErrorFromGst(error);
        if (error != nullptr) g_error_free(error);
        std::lock_guard lock(mutex_);
        // Only the first error's number is kept. Every error still stops play and ends the waiting
        // notify as a failure.
        if (!failed_) failure_ = number;
        failed_ = true;
        if (mode_ == MciMode::Playing || mode_ == MciMode::Paused) mode_ = MciMode::Stopped;
        PostNotifyLocked(pendingNotify_, kMciNotifyFailure);
        pendingNotify_ = 0;
        changed_.notify_all();
        break;
    }
    case GST_MESSAGE_EOS: {
        std::lock_guard lock(mutex_);
        if (mode_ == MciMode::Playing && repeat_) {
            // A loop restarts with a flushing seek, which must not come from a streaming
            // thread: the user-interface thread does it, and the mode stays "playing"
            // meanwhile. (Queuing the file again through about-to-finish would avoid the short
            // gap, but it races with seeks and state changes inside playbin.)
            if (!restartPending_ && relay_ != nullptr) {
                // The flag folds several end-of-stream messages that arrive before the restart
                // runs into one seek.
                restartPending_ = true;
                QMetaObject::invokeMethod(
                    relay_.get(), [this] { RestartLoop(); }, Qt::QueuedConnection);
            }
        } else if (mode_ == MciMode::Playing) {
            // The end of a plain play: atEnd_ makes the position read as the length, and a later
            // play without "from" completes at once.
            mode_ = MciMode::Stopped;
            atEnd_ = true;
            PostNotifyLocked(pendingNotify_, kMciNotifySuccessful);
            pendingNotify_ = 0;
        }
        changed_.notify_all();
        break;
    }
    case GST_MESSAGE_ASYNC_DONE: {
        std::lock_guard lock(mutex_);
        // Only the first ASYNC_DONE marks the preroll; later ones, after seeks, only wake the
        // waiters.
        if (!prerolled_) {
            prerolled_ = true;
            if (mode_ == MciMode::NotReady) mode_ = MciMode::Stopped;
        }
        changed_.notify_all();
        break;
    }
    default: break;
    }
}

void GstMediaDevice::OnElementSetup(GstElement*, GstElement* element, void*) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (factory == nullptr) return;
    // Only fluiddec instances get the font. When no font was found, the property is left unset.
    if (g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fluiddec") != 0) return;
    const std::string& font = GeneralMidiSoundFont();
    if (!font.empty()) g_object_set(element, "soundfont", font.c_str(), nullptr);
}

int GstMediaDevice::WaitUntilPrerolled() {
    // Going to PAUSED prerolls asynchronously, and the wait ends when HandleMessage sees
    // ASYNC_DONE or an error.
    if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        std::lock_guard lock(mutex_);
        return failed_ ? failure_ : mci_error::kInvalidFile;
    }
    std::unique_lock lock(mutex_);
    const bool done = changed_.wait_for(lock, kPrerollTimeout, [this] { return prerolled_ || failed_; });
    if (failed_) return failure_;
    // A timeout with neither a preroll nor an error counts as an invalid file.
    return done ? mci_error::kNone : mci_error::kInvalidFile;
}

void GstMediaDevice::CreateVideoWindow(QWidget* parent, bool child, const std::string& path) {
    if (QCoreApplication::instance() == nullptr) return;
    // The widget gets frames_, the same store that the appsink callbacks fill.
    auto* widget = new MciVideoWidget(frames_, child ? parent : nullptr);
    if (!child) {
        widget->setWindowTitle(QFileInfo(QString::fromStdString(path)).fileName());
        if (parent != nullptr) {
            // With a parent that is not a child host, the widget becomes a top-level window owned
            // by that parent.
            widget->setParent(parent, Qt::Window);
        }
    } else {
        // Clicks on a video inside a window belong to that window, which decides what they stop.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QImage frame = frames_->Latest();
    // Sized to the prerolled frame, or to 160 by 120 when no frame arrived.
    widget->setGeometry(0, 0, frame.isNull() ? 160 : frame.width(), frame.isNull() ? 120 : frame.height());
    // Stays hidden until a play shows it.
    widget->hide();
    widget_ = widget;
    RegisterWindow(widget);
}

void GstMediaDevice::RestartLoop() {
    {
        std::lock_guard lock(mutex_);
        // Runs on the relay's thread. A play or stop made after this was queued clears the flag
        // and so cancels the restart.
        if (!restartPending_) return;
        restartPending_ = false;
        if (mode_ != MciMode::Playing || !repeat_) return;
    }
    // A flushing seek to zero while PLAYING starts the file again.
    gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), 0);
}

void GstMediaDevice::RequestRepaint() {
    {
        std::lock_guard lock(mutex_);
        // At most one repaint waits in the queue. Frames that arrive before it runs share that one
        // repaint.
        if (relay_ == nullptr || repaintPending_) return;
        repaintPending_ = true;
    }
    // The relay lives on the user-interface thread and outlives the pipeline's threads.
    QMetaObject::invokeMethod(
        relay_.get(),
        [this] {
            {
                std::lock_guard lock(mutex_);
                repaintPending_ = false;
            }
            if (widget_ != nullptr) widget_->update();
        },
        Qt::QueuedConnection);
}

WindowHandle GstMediaDevice::VideoWindow() const {
    return widget_ != nullptr ? RegisterWindow(widget_.data()) : 0;
}

MciVideoWidget* GstMediaDevice::VideoWidget() const { return widget_.data(); }

MciMode GstMediaDevice::Mode() const {
    std::lock_guard lock(mutex_);
    // A failure overrides the mode, so the status is "not ready" from then on.
    return failed_ ? MciMode::NotReady : mode_;
}

std::optional<std::int64_t> GstMediaDevice::LengthMs() const {
    gint64 duration = 0;
    // Unknown or negative durations give no length. Nanoseconds are cut to whole milliseconds, so
    // 2,500,999,999 ns reads as 2500.
    if (!gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration) || duration < 0)
        return std::nullopt;
    return duration / GST_MSECOND;
}

std::optional<std::int64_t> GstMediaDevice::PositionMs() const {
    bool atEnd = false;
    {
        std::lock_guard lock(mutex_);
        atEnd = atEnd_;
    }
    // Once the end has been reached or sought, the position reads as the length.
    if (atEnd) return LengthMs();
    gint64 position = 0;
    if (!gst_element_query_position(playbin_, GST_FORMAT_TIME, &position) || position < 0)
        return std::nullopt;
    return position / GST_MSECOND;
}

void GstMediaDevice::PostNotifyLocked(WindowHandle window, int code) {
    // Posts only to a real window. Callers hold mutex_ and clear pendingNotify_ afterwards, so
    // each notify is posted at most once.
    if (window != 0) PostMciNotify(window, code, alias_);
}

void GstMediaDevice::EndPendingNotify(int code) {
    std::lock_guard lock(mutex_);
    PostNotifyLocked(pendingNotify_, code);
    pendingNotify_ = 0;
}

void GstMediaDevice::ShowWindow(bool show) {
    // Remembered so that a later play does not show a window hidden by a command.
    hiddenByCommand_ = !show;
    if (widget_ != nullptr) widget_->setVisible(show);
}

int GstMediaDevice::Play(std::optional<std::int64_t> fromMs, bool repeat, bool wait, WindowHandle notify) {
    // A looping play never ends, so waiting for it would never return.
    if (repeat && wait) return mci_error::kFlagsNotCompatible;
    bool atEnd = false;
    {
        std::lock_guard lock(mutex_);
        if (failed_ || !prerolled_) return mci_error::kDeviceNotReady;
        atEnd = atEnd_;
    }
    if (fromMs) {
        if (const int error = SeekTo(*fromMs); error != mci_error::kNone) return error;
    } else if (atEnd) {
        if (!repeat) {
            // Nothing is left to play: the play is complete at once.
            if (notify != 0) PostMciNotify(notify, kMciNotifySuccessful, alias_);
            return mci_error::kNone;
        }
        if (const int error = SeekToStart(); error != mci_error::kNone) return error;
    }
    {
        // pendingNotify_ is set before going to PLAYING, so an end-of-stream right after still
        // finds it.
        std::lock_guard lock(mutex_);
        mode_ = MciMode::Playing;
        restartPending_ = false;
        repeat_ = repeat;
        pendingNotify_ = notify;
    }
    if (widget_ != nullptr && !hiddenByCommand_) widget_->show();
    if (gst_element_set_state(playbin_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        std::lock_guard lock(mutex_);
        mode_ = MciMode::Stopped;
        pendingNotify_ = 0;
        return mci_error::kHardware;
    }
    return wait ? WaitForEnd() : mci_error::kNone;
}

int GstMediaDevice::WaitForEnd() {
    // Polls every 100 ms until the mode leaves Playing, which a stop, pause or end also causes, or
    // a failure occurs. If the position stays the same for longer than kStallTimeout, playback is
    // stopped and reported as a hardware error.
    std::optional<std::int64_t> lastPosition = PositionMs();
    auto lastProgress = std::chrono::steady_clock::now();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (changed_.wait_for(lock, 100ms, [this] { return mode_ != MciMode::Playing || failed_; })) {
                return failed_ ? failure_ : mci_error::kNone;
            }
        }
        const std::optional<std::int64_t> position = PositionMs();
        const auto now = std::chrono::steady_clock::now();
        if (position != lastPosition) {
            lastPosition = position;
            lastProgress = now;
        } else if (now - lastProgress > kStallTimeout) {
            Stop();
            return mci_error::kHardware;
        }
    }
}

int GstMediaDevice::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (failed_) return mci_error::kDeviceNotReady;
        // A stop leaves the pipeline paused at its position, so a later play continues from there.
        // A device that is not ready stays that way.
        if (mode_ == MciMode::Playing || mode_ == MciMode::Paused) mode_ = MciMode::Stopped;
        restartPending_ = false;
    }
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
    return mci_error::kNone;
}

int GstMediaDevice::Pause() {
    {
        std::lock_guard lock(mutex_);
        if (failed_) return mci_error::kDeviceNotReady;
        // Pausing anything other than a running play is a successful no-op.
        if (mode_ != MciMode::Playing) return mci_error::kNone;
        mode_ = MciMode::Paused;
    }
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
    return mci_error::kNone;
}

int GstMediaDevice::Resume() {
    {
        std::lock_guard lock(mutex_);
        if (failed_) return mci_error::kDeviceNotReady;
        if (mode_ != MciMode::Paused) return mci_error::kNone;
        mode_ = MciMode::Playing;
    }
    if (gst_element_set_state(playbin_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        std::lock_guard lock(mutex_);
        mode_ = MciMode::Stopped;
        return mci_error::kHardware;
    }
    return mci_error::kNone;
}

int GstMediaDevice::SeekToStart() { return SeekTo(0); }

int GstMediaDevice::SeekToEnd() {
    // Reaching the end stops playback and sets atEnd_; the pipeline itself stays where it was.
    if (const int error = Stop(); error != mci_error::kNone) return error;
    std::lock_guard lock(mutex_);
    atEnd_ = true;
    return mci_error::kNone;
}

int GstMediaDevice::SeekTo(std::int64_t ms) {
    if (const int error = Stop(); error != mci_error::kNone) return error;
    if (ms < 0) return mci_error::kOutOfRange;
    // A target at or past the length is treated as the end; for example, with a 3000 ms file,
    // seeking to 3000 marks the end instead of seeking.
    if (const std::optional<std::int64_t> length = LengthMs(); length && ms >= *length) return SeekToEnd();
    if (!gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                                 static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                 ms * GST_MSECOND)) {
        return mci_error::kHardware;
    }
    // The seek prerolls the new place; waiting for it lets "update" show the frame there.
    gst_element_get_state(playbin_, nullptr, nullptr, 2 * GST_SECOND);
    std::lock_guard lock(mutex_);
    // Any real seek clears the end mark, so the position is read from the pipeline again.
    atEnd_ = false;
    return mci_error::kNone;
}
