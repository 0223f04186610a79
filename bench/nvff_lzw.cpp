// NVFF LZW streams against the ncompress commands on the same 20 MB mixed file (script text,
// bitmap-like rows and incompressible media bytes), file to file in both directions.
//   bench_nvff_lzw  (needs `compress` and `uncompress` on the PATH)
// Compare the cpu_MB/s counters of one run. On a shared machine pin one core and interleave:
//   taskset -c 1 bench_nvff_lzw --benchmark_filter=Compress --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "medialib/streams/nvff_file.h"

namespace fs = std::filesystem;

namespace {

// 20 << 20 is 20,971,520 bytes. Report divides by 1 << 20, so the MB in cpu_MB/s are units of
// 1,048,576 bytes.
constexpr std::size_t kFileSize = 20u << 20;

// Fills 64 KiB blocks, choosing each block's kind with random() % 10: 4 in 10 script text, 3 in 10
// bitmap rows and 3 in 10 random bytes. The fixed seed gives the same file on every run. A text
// block overshoots by part of its last word, so the final resize trims the data to exactly
// kFileSize.
std::vector<std::uint8_t> MixedData() {
    static const char* const kWords[] = {"SCENE ", "BUTTON ", "IMAGE ",    "SOUND ", "= ", "\"Media\\",
                                         ".bmp\"", "\r\n\t",  "POSITION ", "SIZE ",  ", ", "DoScene "};
    std::mt19937 random(2024);
    std::vector<std::uint8_t> data;
    data.reserve(kFileSize);
    while (data.size() < kFileSize) {
        const std::size_t block = 64 * 1024;
        switch (random() % 10) {
        case 0:
        case 1:
        case 2:
        case 3:  // script text with numbers
            for (std::size_t n = 0; n < block;) {
                // Two words in three come from kWords; the rest are numbers from 0 to 639.
                std::string word =
                    random() % 3 ? kWords[random() % std::size(kWords)] : std::to_string(random() % 640);
                data.insert(data.end(), word.begin(), word.end());
                n += word.size();
            }
            break;
        case 4:
        case 5:
        case 6:  // bitmap rows: gradients with a little noise
            for (std::size_t n = 0; n < block; ++n) {
                // Rows rise every 3 bytes over a period of 768: n = 300 gives 100 plus 0 to 3.
                data.push_back(static_cast<std::uint8_t>((n % 768) / 3 + (random() % 4)));
            }
            break;
        default:  // compressed media
            for (std::size_t n = 0; n < block; ++n) data.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    data.resize(kFileSize);
    return data;
}

struct Files {
    // Members initialise in declaration order, so folder must stay first: the other paths are
    // built from it.
    fs::path folder =
        fs::temp_directory_path() / ("tavrin_bench_nvff_" + std::to_string(std::random_device{}()));
    fs::path input = folder / "mixed.bin";
    fs::path nvff = folder / "mixed.nv";
    fs::path z = folder / "mixed.bin.Z";
    fs::path output = folder / "out.bin";

    // Only the input is written here. nvff, z and output are created by the benchmarks that use
    // them.
    Files() {
        fs::create_directories(folder);
        const auto data = MixedData();
        std::FILE* file = std::fopen(input.string().c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), file);
        std::fclose(file);
    }
    ~Files() { fs::remove_all(folder); }
};

// One 20 MiB input shared by all four benchmarks, generated on first use.
Files& TheFiles() {
    static Files files;
    return files;
}

// Reads 1 MiB chunks. 20 MiB is exactly 20 chunks, so the 21st read returns 0 bytes, Write is
// called with 0, and the short read ends the loop. Close runs even when opening failed, and the
// result needs both Close and every Write to succeed.
bool CompressWithNvff(const Files& files) {
    std::FILE* in = std::fopen(files.input.string().c_str(), "rb");
    auto stream = CreateCompressor(NvffKind::Lzw);
    bool ok = in && stream->Open(files.nvff, NvffMode::Create);
    std::vector<std::uint8_t> chunk(1 << 20);
    while (ok) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        ok = stream->Write(chunk.data(), got);
        if (got < chunk.size()) break;
    }
    if (in) std::fclose(in);
    return stream->Close() && ok;
}

// Read returning 0 ends the stream successfully and a negative value fails it. Any short fwrite
// also fails the expansion.
bool ExpandWithNvff(const Files& files) {
    NvffFile stream;
    std::FILE* out = std::fopen(files.output.string().c_str(), "wb");
    bool ok = out && stream.Open(files.nvff, NvffMode::Read);
    std::vector<std::uint8_t> chunk(1 << 16);
    while (ok) {
        const std::ptrdiff_t got = stream.Read(chunk.data(), chunk.size());
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok =
            std::fwrite(chunk.data(), 1, static_cast<std::size_t>(got), out) == static_cast<std::size_t>(got);
    }
    if (out) std::fclose(out);
    return ok;
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// CPU seconds (user and system) of this process, or of its finished children. The machine is
// shared, so CPU time compares the two implementations better than the time on the wall.
double CpuSeconds(int who) {
    // RUSAGE_CHILDREN counts only children that have been waited for. std::system waits, so each
    // finished shell and the compressor it started are included.
    rusage usage{};
    getrusage(who, &usage);
    // Converts a timeval to seconds: 1 s and 250,000 µs give 1.25.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU rate is iterations × 20 MiB / 1 MiB / CPU seconds, so 10 iterations in 4 CPU seconds
// give 200 / 4 = 50. size_ratio is the size of the last compressed file over the input size.
void Report(benchmark::State& state, const fs::path& compressed, double cpuSeconds) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
    state.counters["size_ratio"] = static_cast<double>(fs::file_size(compressed)) / kFileSize;
    state.counters["cpu_MB/s"] = static_cast<double>(state.iterations()) * kFileSize / (1 << 20) / cpuSeconds;
}

void BM_NvffCompress(benchmark::State& state) {
    const Files& files = TheFiles();
    // RUSAGE_SELF is process-wide, so any other threads in the process and the benchmark's own
    // loop overhead fall inside the difference.
    const double cpuStart = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        if (!CompressWithNvff(files)) state.SkipWithError("NVFF compression failed");
    }
    Report(state, files.nvff, CpuSeconds(RUSAGE_SELF) - cpuStart);
}

void BM_CompressCommand(benchmark::State& state) {
    const Files& files = TheFiles();
    const std::string command =
        "compress -b15 -c '" + files.input.string() + "' > '" + files.z.string() + "'";
    const double cpuStart = CpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (!Shell(command)) state.SkipWithError("compress -b15 failed");
    }
    Report(state, files.z, CpuSeconds(RUSAGE_CHILDREN) - cpuStart);
}

void BM_NvffExpand(benchmark::State& state) {
    const Files& files = TheFiles();
    // The expansion needs a compressed file. It is made before cpuStart, so its CPU time stays out
    // of the figure.
    if (!CompressWithNvff(files)) state.SkipWithError("NVFF compression failed");
    const double cpuStart = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        if (!ExpandWithNvff(files)) state.SkipWithError("NVFF expansion failed");
    }
    Report(state, files.nvff, CpuSeconds(RUSAGE_SELF) - cpuStart);
}

void BM_UncompressCommand(benchmark::State& state) {
    const Files& files = TheFiles();
    // Makes the .Z file before cpuStart, for the same reason as in BM_NvffExpand.
    if (!Shell("compress -b15 -c '" + files.input.string() + "' > '" + files.z.string() + "'")) {
        state.SkipWithError("compress -b15 failed");
    }
    const std::string command = "uncompress -c '" + files.z.string() + "' > '" + files.output.string() + "'";
    const double cpuStart = CpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (!Shell(command)) state.SkipWithError("uncompress failed");
    }
    Report(state, files.z, CpuSeconds(RUSAGE_CHILDREN) - cpuStart);
}

}  // namespace

// Each benchmark repeats until at least 2 s have been measured. With UseRealTime, that is 2 s of
// wall time.
BENCHMARK(BM_NvffCompress)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CompressCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_NvffExpand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_UncompressCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
