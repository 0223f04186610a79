// Uncompressed RGB TIFF (1024 × 768, 16 rows a strip): our reader beside libtiff reading the same
// file strip by strip with TIFFReadEncodedStrip into a new picture and a plain red/blue swap, in
// one run.

#include "bench/rgb_tiff.h"
#include "medialib/images/dib.h"
#include "medialib/images/tiff_reader.h"

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

void Ours(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::optional<PackedDib> dib;
        if (ReadTiffFile(path, dib) != tiffcode::kOk) state.SkipWithError("our reader failed");
        benchmark::DoNotOptimize(dib->Data());
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3);
}

void Libtiff(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        // A new picture each time, as our reader returns one.
        std::vector<std::uint8_t> pixels(std::size_t{kWidth} * kHeight * 3);
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        const tmsize_t stripBytes = TIFFStripSize(tif);
        const std::uint32_t strips = TIFFNumberOfStrips(tif);
        for (std::uint32_t s = 0; s < strips; ++s) {
            if (TIFFReadEncodedStrip(tif, s, pixels.data() + s * stripBytes, stripBytes) < 0) {
                state.SkipWithError("libtiff failed");
            }
        }
        TIFFClose(tif);
        for (std::size_t i = 0; i < pixels.size(); i += 3) std::swap(pixels[i], pixels[i + 2]);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tavrin_bench_rgb.tif";
    bench_tiff::WriteRgbTiff(file.string(), kWidth, kHeight, [](int x, int y, int c) {
        const int at = x * 3 + c;  // the sample's place in its row
        return static_cast<std::uint8_t>((at * 7 + y * 3) ^ (at >> 5));
    });
    benchmark::RegisterBenchmark("ours/tiff_rgb", Ours, file.string())->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("libtiff/tiff_rgb", Libtiff, file.string())->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(file);
    return 0;
}
