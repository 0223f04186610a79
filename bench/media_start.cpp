// How long a media object takes from its Show to playing: a sound until its channel plays (fake
// audio sink) and an animation until its first frame is on the screen, each beside a bare playbin
// prerolling the same file. Goal: both Shows under 50 ms on an idle machine.
#include <benchmark/benchmark.h>
#include <gst/gst.h>

#include <QApplication>
#include <QWidget>
#include <chrono>

#include "platform/mci/tests/media_fixtures.h"
#include "runtime/media/media_animation.h"
#include "runtime/media/media_sound.h"
#include "runtime/objects/testing/null_object_host.h"

namespace {

// The presentation around a single media object: its file, and a view widget.
class BenchHost final : public NullObjectHost {
public:
    BenchHost(std::string file, QWidget* view) : file_(std::move(file)), view_(view) {}
    std::string ResolveMediaFile(const std::string&) const override { return file_; }
    std::string MediaFolderPath() const override { return "/"; }
    gdi::RECT ClientArea() const override { return {0, 0, 320, 240}; }
    QWidget* ViewWidget() override { return view_; }

private:
    std::string file_;
    QWidget* view_;
};

void BM_SoundShowToPlaying(benchmark::State& state) {
    media_fixtures::TempFolder folder;
    BenchHost host(folder.File("tone.wav", media_fixtures::Wave(500)).string(), nullptr);
    MediaSound sound;
    sound.SetHost(&host);
    sound.sync_ = false;
    MciChannel& channel = const_cast<MciChannel&>(sound.Channel());
    for (auto _ : state) {
        sound.Show();
        if (!channel.IsPlaying()) state.SkipWithError("the sound did not play");
        state.PauseTiming();
        sound.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SoundShowToPlaying)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame of the benchmark's video is green; decoding may shift its shade a little.
bool IsFirstFrame(QRgb pixel) { return qGreen(pixel) > 150 && qRed(pixel) < 60 && qBlue(pixel) < 60; }

void BM_AnimationShowToFirstFrame(benchmark::State& state) {
    media_fixtures::TempFolder folder;
    QWidget view;
    view.resize(320, 240);
    view.show();
    const std::string file =
        folder.File("clip.avi", media_fixtures::Avi(32, 24, {0x00C000, 0xC00000, 0x0000C0})).string();
    BenchHost host(file, &view);
    MediaAnimation animation;
    animation.SetHost(&host);
    animation.sync_ = false;
    animation.MoveTo(10, 10);
    for (auto _ : state) {
        animation.Show();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool shown = false;
        while (!shown && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            QWidget* video = nullptr;
            for (QWidget* child : view.findChildren<QWidget*>()) video = child;
            shown = video != nullptr && IsFirstFrame(video->grab().toImage().pixel(1, 1));
        }
        if (!shown) state.SkipWithError("no frame was shown");
        state.PauseTiming();
        animation.Hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnimationShowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A bare playbin taken to its first frame (paused and prerolled) on the same files.
void Preroll(benchmark::State& state, const media_fixtures::Bytes& bytes, const char* name) {
    media_fixtures::TempFolder folder;
    const std::string file = folder.File(name, bytes).string();
    gchar* uri = gst_filename_to_uri(file.c_str(), nullptr);
    for (auto _ : state) {
        GstElement* playbin = gst_element_factory_make("playbin", nullptr);
        GstElement* audio = gst_element_factory_make("fakesink", nullptr);
        GstElement* video = gst_element_factory_make("fakesink", nullptr);
        g_object_set(playbin, "uri", uri, "audio-sink", audio, "video-sink", video, nullptr);
        gst_element_set_state(playbin, GST_STATE_PAUSED);
        if (gst_element_get_state(playbin, nullptr, nullptr, 5 * GST_SECOND) != GST_STATE_CHANGE_SUCCESS)
            state.SkipWithError("the playbin did not preroll");
        state.PauseTiming();
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_object_unref(playbin);
        state.ResumeTiming();
    }
    g_free(uri);
}

void BM_BarePlaybinWave(benchmark::State& state) { Preroll(state, media_fixtures::Wave(500), "tone.wav"); }
BENCHMARK(BM_BarePlaybinWave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarePlaybinAvi(benchmark::State& state) {
    Preroll(state, media_fixtures::Avi(32, 24, {0x00C000, 0xC00000, 0x0000C0}), "clip.avi");
}
BENCHMARK(BM_BarePlaybinAvi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("TAVRIN_AUDIO_SINK", "fake", 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gst_init(nullptr, nullptr);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
