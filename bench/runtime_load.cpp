// Loading a large presentation: scanning alone, and scanning followed by the whole grammar.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/generated_script.h"
#include "platform/message/message_display.h"
#include "runtime/document/vistrel_doc.h"

namespace {

using bench_script::GeneratedScript;

const std::string& Script() {
    static const std::string script = GeneratedScript();
    return script;
}

// Each iteration's document lives until the next one is loaded, so that the allocator does not
// hand the heap back to the system between iterations and fault it in again: that cost depends on
// the allocator's trimming, not on the loader, and it made the two measures incomparable.
void BM_ScanOnly(benchmark::State& state) {
    std::unique_ptr<CVistrelDoc> previous;
    for (auto _ : state) {
        auto doc = std::make_unique<CVistrelDoc>();
        doc->Reader().OpenScriptText(Script());
        benchmark::DoNotOptimize(doc->Reader().Tokens().Count());
        previous = std::move(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Script().size()));
}

void BM_LoadScanAndParse(benchmark::State& state) {
    const ScopedMessageDisplay quiet([](const std::string&, const std::string&) {});
    std::unique_ptr<CVistrelDoc> previous;
    for (auto _ : state) {
        auto doc = std::make_unique<CVistrelDoc>();
        doc->Reader().OpenScriptText(Script());
        if (!doc->ParseScript()) state.SkipWithError("the generated script does not parse");
        benchmark::DoNotOptimize(doc->Objects().Count());
        previous = std::move(doc);
    }
    CVistrelDoc doc;
    doc.Reader().OpenScriptText(Script());
    doc.ParseScript();
    state.counters["objects"] = doc.Objects().Count();
    state.counters["scenes"] = static_cast<double>(doc.SceneTable().size());
    state.counters["tokens"] = doc.Reader().Tokens().Count();
}

BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScanAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
