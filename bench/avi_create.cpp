// Creating a 100-frame 640 × 480 AVI with Microsoft Video 1 from BMP files, against the FFmpeg
// command line doing the same encoding from the same files in the same run. The goal is at least
// 0.85 × the command line's frames per second; compare the two "items_per_second" figures.
#include <benchmark/benchmark.h>

#include "animator/pipeline/avi_creator.h"
#include "animator/pipeline/tests/pipeline_test_support.h"

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace {

// Both benchmarks share these: the same picture count and size, the frame rate (ffmpeg's
// -framerate) and the key-frame spacing (ffmpeg's -g), so both encodings do the same work.
constexpr int kFrames = 100;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kRate = 10;
constexpr int kKeyFrameEvery = 20;

// Discards status and messages and returns true from every Progress call, so no reporting cost
// enters the timing.
struct NullFeedback : PipelineFeedback {
    void Status(const std::string&) override {}
    void Message(const std::string&) override {}
    bool Progress(int, int, const std::string&, const std::string&) override { return true; }
};

// The 100 pictures, made once per run.
const std::filesystem::path& Pictures() {
    // A function-local static is built on the first call only, so the pictures are written once
    // and both benchmarks read the same files.
    static const std::filesystem::path folder = [] {
        auto f = pipeline_testing::FreshFolder("bench_avi_create");
        for (int i = 0; i < kFrames; ++i) {
            char name[32];
            // Names run img000.bmp to img099.bmp, which ffmpeg's "img%03d.bmp" input reads back in
            // order.
            std::snprintf(name, sizeof name, "img%03d.bmp", i);
            pipeline_testing::WritePatternBmp(f / name, i, kWidth, kHeight);
        }
        return f;
    }();
    return folder;
}

void BM_ReelcraftCreateMsvc(benchmark::State& state) {
    const auto& folder = Pictures();
    // The creator gets all 100 pictures before the timed loop; only Create is measured.
    CAviCreator creator;
    creator.frameRate = kRate;
    for (int i = 0; i < kFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "img%03d.bmp", i);
        creator.AddImage((folder / name).string(), 1);
    }
    avi::CompressOptions options;
    options.keyFrameEvery = kKeyFrameEvery;
    FrameLogo noLogo;
    noLogo.Prepare(LogoOptions{.useLogo = false});
    NullFeedback feedback;
    for (auto _ : state) {
        // Each iteration writes the whole AVI again to reelcraft.avi; a failure stops the run with
        // an error.
        if (!creator.Create((folder / "reelcraft.avi").string(), options, noLogo, feedback)) {
            state.SkipWithError("creation failed");
            break;
        }
    }
    // At 100 items per iteration, items_per_second is frames per second.
    state.SetItemsProcessed(state.iterations() * kFrames);
}
// Real time rather than CPU time, because ffmpeg's work runs in a child process whose CPU use this
// process does not see; both benchmarks use it so the figures compare.
BENCHMARK(BM_ReelcraftCreateMsvc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FfmpegCommandLineMsvc(benchmark::State& state) {
    // Looked up on the search path; without ffmpeg the comparison is skipped, not failed.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        state.SkipWithError("no ffmpeg program to compare with (Debian package ffmpeg)");
        return;
    }
    const auto& folder = Pictures();
    // -y lets every iteration overwrite ffmpeg.avi, and -threads 1 keeps the encoder to one
    // thread.
    const QStringList arguments = {QStringLiteral("-y"),
                                   QStringLiteral("-loglevel"),
                                   QStringLiteral("error"),
                                   QStringLiteral("-framerate"),
                                   QString::number(kRate),
                                   QStringLiteral("-i"),
                                   QString::fromStdString((folder / "img%03d.bmp").string()),
                                   QStringLiteral("-c:v"),
                                   QStringLiteral("msvideo1"),
                                   QStringLiteral("-g"),
                                   QString::number(kKeyFrameEvery),
                                   QStringLiteral("-threads"),
                                   QStringLiteral("1"),
                                   QString::fromStdString((folder / "ffmpeg.avi").string())};
    for (auto _ : state) {
        // A new process each iteration, so program start-up counts in this figure; a wait over
        // 120000 ms or a non-zero exit ends the run.
        QProcess process;
        process.start(ffmpeg, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_FfmpegCommandLineMsvc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
