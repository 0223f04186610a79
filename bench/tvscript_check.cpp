// "tvscript check --all" on the generated 5,000-object presentation, beside the plain load of the
// same file in the same run: the ratio of the two is the cost of the full check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generated_script.h"
#include "platform/message/message_display.h"
#include "runtime/document/script_check.h"
#include "runtime/document/script_findings.h"

namespace {

namespace fs = std::filesystem;

// The script and every media file it names, as a show on disk has them: a missing file would
// make each lookup list the folder, which measures the file system rather than the check.
const std::string& ScriptPath() {
    static const std::string path = [] {
        const fs::path dir = fs::temp_directory_path() / "tavrin_bench_check";
        fs::remove_all(dir);
        fs::create_directories(dir / "Media");
        const std::string script = bench_script::GeneratedScript();
        std::ofstream(dir / "show.tvs", std::ios::binary) << script;
        for (size_t at = script.find("\""); at != std::string::npos; at = script.find('"', at + 1)) {
            const size_t end = script.find('"', at + 1);
            const std::string text = script.substr(at + 1, end - at - 1);
            if (text.size() > 4 && (text.ends_with(".bmp") || text.ends_with(".wav"))) {
                std::ofstream(dir / "Media" / text);
            }
            at = end;
        }
        return (dir / "show.tvs").string();
    }();
    return path;
}

void BM_PlainLoad(benchmark::State& state) {
    const ScopedMessageDisplay quiet([](const std::string&, const std::string&) {});
    const std::string& path = ScriptPath();
    for (auto _ : state) {
        const ScriptCheck result = CheckScriptFile(path);
        if (result.status != ScriptCheck::Status::Loaded)
            state.SkipWithError("the generated script does not load");
        benchmark::DoNotOptimize(result.status);
    }
}

void BM_CheckAll(benchmark::State& state) {
    const ScopedMessageDisplay quiet([](const std::string&, const std::string&) {});
    const std::string& path = ScriptPath();
    size_t findings = 0;
    for (auto _ : state) {
        auto result = FindScriptProblems(path, nullptr);
        if (!result) state.SkipWithError("the generated script cannot be read");
        findings = result ? result->size() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["findings"] = static_cast<double>(findings);
}

BENCHMARK(BM_PlainLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
