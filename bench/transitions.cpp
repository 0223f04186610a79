// The 13 FAST effects over a 640 × 480 picture with no block cost, drawn into a bitmap through the
// view's kind of target, beside one memcpy of the same frame: once without an input filter, as the
// headless export draws, where nothing can watch the steps, and once in the pattern's order.
// Kinds: 149 wipe right, 150 wipe up, 151 wipe down, 152 iris close, 153 iris open, 154-157 slide
// left, right, up, down, 158 dissolve, 159 vertical blinds, 160 horizontal blinds, 161 wipe left.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "runtime/transitions/dc_transition_target.h"
#include "runtime/transitions/effect_table.h"
#include "runtime/transitions/transition_engine.h"
#include "script/token_kind.h"

namespace {

using namespace transitions;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Frame {
    gdi::HBITMAP picture = gdi::CreateBitmap(kWidth, kHeight, 32);
    gdi::HBITMAP screen = gdi::CreateBitmap(kWidth, kHeight, 32);
    gdi::DCPtr dc = gdi::CreateCompatibleDC(nullptr);
    Frame() {
        picture->Image().fill(0xFF336699u);
        dc->SelectBitmap(screen);
    }
};

void BM_FrameMemcpy(benchmark::State& state) {
    Frame frame;
    const auto bytes = static_cast<size_t>(frame.picture->Image().sizeInBytes());
    for (auto _ : state) {
        std::memcpy(frame.screen->Image().bits(), frame.picture->Image().constBits(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

// Counts the bytes the blocks of an effect move, for the memcpy of the same amount.
class CountingTarget final : public TransitionTarget {
public:
    bool CopyBlock(const gdi::Bitmap&, int, int, int, int, int width, int height) override {
        bytes += std::int64_t{width} * height * 4;
        return true;
    }
    void Present() override {}
    bool PollAbort() override { return false; }
    std::int64_t bytes = 0;
};

// The same target as seen by a transition that someone may watch (the view with its input
// filter): every block goes to it in the pattern's order, step by step.
class WatchedTarget final : public TransitionTarget {
public:
    explicit WatchedTarget(gdi::DC& dc) : target_(dc) {}
    bool CopyBlock(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width,
                   int height) override {
        return target_.CopyBlock(source, srcX, srcY, dstX, dstY, width, height);
    }
    bool CopyBlocks(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width, int height,
                    int blockWidth, int blockHeight) override {
        return target_.CopyBlocks(source, srcX, srcY, dstX, dstY, width, height, blockWidth, blockHeight);
    }
    void Present() override { target_.Present(); }
    bool PollAbort() override { return target_.PollAbort(); }

private:
    DCTransitionTarget target_;
};

// Every FAST effect over the whole frame. Bytes per second count what its blocks move, so the
// figure compares with the frame memcpy's directly (slides re-copy what they reveal at every step).
template <class Target>
void RunFastEffect(benchmark::State& state) {
    Frame frame;
    const TransitionRecord record = *MakeTransitionRecord(static_cast<std::int32_t>(state.range(0)), 20);
    TransitionPacing pacing;
    pacing.copyCost = std::chrono::nanoseconds::zero();
    CountingTarget counter;
    RunTransitionEngine(frame.picture, 0, 0, -1, -1, counter, 0, 0, record, pacing);
    Target target(*frame.dc);
    for (auto _ : state) {
        const int rc = RunTransitionEngine(frame.picture, 0, 0, -1, -1, target, 0, 0, record, pacing);
        benchmark::DoNotOptimize(rc);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * counter.bytes);
}

// Nobody watches the bench's target: the blocks are marked and copied by rows at the end.
void BM_FastEffect(benchmark::State& state) { RunFastEffect<DCTransitionTarget>(state); }
BENCHMARK(BM_FastEffect)
    ->ArgName("kind")
    ->DenseRange(Kind::FastWipeRight, Kind::FastWipeLeft)
    ->Unit(benchmark::kMillisecond);

void BM_FastEffectWatched(benchmark::State& state) { RunFastEffect<WatchedTarget>(state); }
BENCHMARK(BM_FastEffectWatched)
    ->ArgName("kind")
    ->DenseRange(Kind::FastWipeRight, Kind::FastWipeLeft)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
