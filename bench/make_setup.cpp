// Make (the code of `Tavrin.exe --make`) on a project with 200 media files of 100 MB in all,
// beside `cp -r` of the same media folder and `compress -b15` of the same bytes, in one run:
//   bench_make_setup   (needs `cp` and `compress` on the PATH)
// Goals: the copy phase (MakeCopy) within 1.5 × CpR; the package phase (MakeInternet minus
// MakeSetup) reported in MB/s beside CompressB15.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "projects/make_command.h"
#include "projects/setup_files.h"

namespace fs = std::filesystem;

namespace {

// Report multiplies these two for every benchmark in this file, so each iteration counts 200 ×
// 512,000 = 102,400,000 bytes, the same figure for the copy, the make runs and the compression.
constexpr int kFiles = 200;
constexpr std::size_t kFileSize = 500 * 1024;  // 200 × 500 KB = 100 MB

// Media-like bytes: half of each file a repeating picture row with noise, half random.
std::string MediaBytes(std::mt19937& random) {
    // The first half repeats with period 97, and on about one byte in four it is raised by one: i
    // = 100 gives 9 or 10. The second half is raw output of the engine. The engine is shared
    // across calls and seeded once in Fixture, so each file differs but the whole set is the same
    // from run to run.
    std::string bytes(kFileSize, '\0');
    for (std::size_t i = 0; i < kFileSize / 2; ++i)
        bytes[i] = static_cast<char>((i % 97) * 3 + (random() % 4 == 0));
    for (std::size_t i = kFileSize / 2; i < kFileSize; ++i) bytes[i] = static_cast<char>(random());
    return bytes;
}

// Builds a project folder P, with the Setup/Tavrin and Internet subfolders and two small files,
// beside a presentation Show whose script names the folder Media. The random_device suffix keeps
// concurrent runs in separate folders.
struct Fixture {
    Fixture() {
        root = fs::temp_directory_path() / ("tavrin-bench-make-" + std::to_string(std::random_device()()));
        fs::create_directories(root / "P" / "Setup" / "Tavrin");
        fs::create_directories(root / "P" / "Internet");
        std::ofstream(root / "P" / "Tavrin.lon") << "runtime";
        std::ofstream(root / "P" / "Tavrin.lom") << "installer";
        fs::create_directories(root / "Show" / "Media" / "pictures");
        std::ofstream(root / "Show" / "Show.tvs")
            << "<APPLICATION NAME = \"Show\" MEDIA = \"Media\">\r\n<LEARN>\r\n</LEARN>\r\n";
        std::mt19937 random(7);
        for (int i = 0; i < kFiles; ++i) {
            // Odd i go into pictures and even i into Media itself, 100 files each, so every copy
            // also walks one subfolder.
            const fs::path folder = root / "Show" / "Media" / (i % 2 ? "pictures" : "");
            std::ofstream(folder / ("file" + std::to_string(i) + ".bmp"), std::ios::binary)
                << MediaBytes(random);
        }
    }
    ~Fixture() {
        // The error_code overload keeps the destructor from throwing when it runs at static
        // destruction.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

// The function-local static builds the 100 MB fixture once, on the first benchmark that asks for
// it. All five benchmarks share it, and it is removed when the program exits.
Fixture& Project() {
    static Fixture fixture;
    return fixture;
}

void Report(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * kFileSize);
}

void CpR(benchmark::State& state) {
    const fs::path& root = Project().root;
    const std::string command =
        "cp -r '" + (root / "Show" / "Media").string() + "' '" + (root / "copy").string() + "'";
    for (auto _ : state) {
        // cp -r copies into an existing destination as copy/Media, so the previous copy is removed
        // first. The removal is timed along with the copy.
        fs::remove_all(root / "copy");
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    }
    Report(state);
}

void MakeCopy(benchmark::State& state) {
    const fs::path& root = Project().root;
    // canonical resolves links and dot parts, so the path given both as the source and as the
    // third argument of CopyTree is the same absolute path.
    const fs::path media = fs::canonical(root / "Show" / "Media");
    for (auto _ : state) {
        fs::remove_all(root / "copy");
        Problems problems;
        CopyTree(media, root / "copy", media, {}, problems);
        if (!problems.empty()) state.SkipWithError(problems.front().c_str());
    }
    Report(state);
}

// Runs the make command in-process on the Show script, with P passed as the second argument. The
// error text it writes becomes the skip message when it returns nonzero.
void Make(benchmark::State& state, bool internet) {
    const fs::path& root = Project().root;
    std::vector<std::string> arguments = {"--make", (root / "Show" / "Show.tvs").string()};
    if (internet) arguments.push_back("--internet");
    for (auto _ : state) {
        std::ostringstream err;
        if (RunMakeCommand(arguments, root / "P", err) != 0) state.SkipWithError(err.str().c_str());
    }
    Report(state);
}

void MakeSetup(benchmark::State& state) { Make(state, false); }
void MakeInternet(benchmark::State& state) { Make(state, true); }

void CompressB15(benchmark::State& state) {
    const fs::path& root = Project().root;
    // find starts one compress per file and discards the output, so each of the 200 process starts
    // is timed with the compression. -c leaves the media files unchanged for the other benchmarks.
    const std::string command = "find '" + (root / "Show" / "Media").string() +
                                "' -type f -exec sh -c 'compress -b15 -c \"$1\" > /dev/null' _ {} \\;";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("compress failed");
    }
    Report(state);
}

}  // namespace

// The work of cp and compress runs in child processes that the benchmark's CPU timer does not see,
// so all five report wall time. The fixed counts bound the run over 100 MB.
BENCHMARK(CpR)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(MakeCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(MakeSetup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(MakeInternet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(CompressB15)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

BENCHMARK_MAIN();
