// Uncompressed RGB TIFF (1024 × 768, 16 rows a strip): our reader beside libtiff reading the same
// file strip by strip with TIFFReadEncodedStrip into a new picture and a plain red/blue swap, in
// one run.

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
constexpr int kRowsPerStrip = 16;

void WriteTiff(const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
    std::vector<std::uint8_t> line(kWidth * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth * 3; ++x) line[x] = static_cast<std::uint8_t>((x * 7 + y * 3) ^ (x >> 5));
        TIFFWriteScanline(tif, line.data(), y, 0);
    }
    TIFFClose(tif);
}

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
    WriteTiff(file.string());
    benchmark::RegisterBenchmark("ours/tiff_rgb", Ours, file.string())->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("libtiff/tiff_rgb", Libtiff, file.string())->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(file);
    return 0;
}
