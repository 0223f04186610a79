// Our image readers beside Qt's QImageReader on the same 1024 × 768 files, in one run: BMP
// (24 and 8 bits), GIF (plain and interlaced), TGA (plain and run-length), JPEG and TIFF.
// Throughput is the file's size per second. GIF is also measured against giflib decoding the same
// file into the same 8-bit DIB with its palette.

#include "bench/rgb_tiff.h"
#include "medialib/images/bmp_reader.h"
#include "medialib/images/dib.h"
#include "medialib/images/dib_file.h"
#include "medialib/images/gif_reader.h"
#include "medialib/images/jpeg_reader.h"
#include "medialib/images/tests/gif_encoder.h"
#include "medialib/images/tga_reader.h"
#include "medialib/images/tiff_reader.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A picture with smooth areas, edges and some noise, like a scanned or rendered background.
std::uint8_t Channel(int x, int y, int c) {
    // The top four bits of a 32-bit product, 0 to 15 where unsigned is 32 bits wide.
    const unsigned noise = (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) >> 28;
    // Adds 60 to one channel in each 96 × 64 block, chosen by the block's index mod 3, so
    // neighbouring blocks differ in colour.
    const int band = ((x / 96) + (y / 64)) % 3 == c ? 60 : 0;
    // For x 0, y 0, c 0 the noise is 0 and the band falls on channel 0, giving 60; the sum keeps
    // only its low byte.
    return static_cast<std::uint8_t>((x * (c + 1) / 5 + y / (c + 2) + band + static_cast<int>(noise)) & 0xFF);
}

std::uint8_t Index(int x, int y) {
    // The 8-bit pictures' colour index; x 4, y 3 gives 1 + 1 + 0 = 2.
    return static_cast<std::uint8_t>((x / 4 + y / 3 + ((x * 7 + y) >> 6)) & 0xFF);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PackedDib MakeDib(int bits) {
    const std::size_t stride = DibStride(kWidth, bits);
    const int colours = bits == 8 ? 256 : 0;
    // A 40-byte header, 256 four-byte colours for 8 bits or none for 24, then the pixels.
    PackedDib dib(40 + colours * 4 + stride * kHeight);
    BITMAPINFOHEADER h;
    h.biWidth = kWidth;
    h.biHeight = kHeight;
    h.biBitCount = static_cast<std::uint16_t>(bits);
    h.biSizeImage = static_cast<std::uint32_t>(stride * kHeight);
    dib.SetHeader(h);
    for (int i = 0; i < colours; ++i) {
        dib.SetColour(i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>(i * 3), 0});
    }
    std::uint8_t* bitsStart = dib.Data() + 40 + colours * 4;
    for (int y = 0; y < kHeight; ++y) {
        // Picture row y goes to stored row kHeight - 1 - y, because DIB rows run bottom first.
        std::uint8_t* row = bitsStart + std::size_t(kHeight - 1 - y) * stride;
        for (int x = 0; x < kWidth; ++x) {
            if (bits == 8) {
                row[x] = Index(x, y);
            } else {
                // Channel 0 is stored first in each pixel, which is blue in BMP's blue-green-red
                // order.
                for (int c = 0; c < 3; ++c) row[x * 3 + c] = Channel(x, y, c);
            }
        }
    }
    return dib;
}

// The picture rows in the order the file stores them.
std::vector<int> GifRowOrder(bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < kHeight; ++y) rows.push_back(y);
        return rows;
    }
    // The GIF passes: every eighth row from 0, every eighth from 4, every fourth from 2, then the
    // odd rows; for 768 rows that is 96 + 96 + 192 + 384, each row once.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = start; y < kHeight; y += step) rows.push_back(y);
    }
    return rows;
}

// giflib's decoding of the first image into the DIB our reader makes: 8 bits, the colour table,
// rows bottom first.
bool ReadWithGiflib(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    // After a successful open, every outcome reaches DGifCloseFile; a failed slurp, no image, a
    // failed allocation or no colour map gives false.
    if (!gif) return false;
    bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0;
    if (ok) {
        const SavedImage& image = gif->SavedImages[0];
        const int width = image.ImageDesc.Width, height = image.ImageDesc.Height;
        // The image's own colour map is preferred, else the global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const std::size_t stride = DibStride(width, 8);
        auto dib = PackedDib::Allocate(40 + 256 * 4 + stride * height);
        ok = dib && map;
        if (ok) {
            BITMAPINFOHEADER h;
            h.biWidth = width;
            h.biHeight = height;
            h.biBitCount = 8;
            h.biClrUsed = 256;
            dib->SetHeader(h);
            for (int i = 0; i < map->ColorCount; ++i)
                dib->SetColour(i, {map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red, 0});
            std::uint8_t* bits = dib->Data() + 40 + 256 * 4;
            int r = 0;
            // Stored raster row r goes to the DIB row that GifRowOrder lists r-th, flipped so that
            // rows run bottom first.
            for (const int y : GifRowOrder(image.ImageDesc.Interlace)) {
                std::memcpy(bits + std::size_t(height - 1 - y) * stride,
                            image.RasterBits + std::size_t(r++) * width, static_cast<std::size_t>(width));
            }
            benchmark::DoNotOptimize(dib->Data());
        }
    }
    DGifCloseFile(gif, &error);
    return ok;
}

std::vector<std::uint8_t> Gif(bool interlaced) {
    // The header with the screen size as little-endian bytes, followed by 256 colours of three
    // bytes each.
    std::vector<std::uint8_t> f = {
        'G', 'I', 'F', '8', '9', 'a', kWidth & 0xFF, kWidth >> 8, kHeight & 0xFF, kHeight >> 8, 0x87, 0, 0};
    for (int i = 0; i < 256; ++i)
        f.insert(f.end(), {static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i)});
    const std::uint8_t imageFlags = interlaced ? 0x40 : 0;
    f.insert(f.end(),
             {',', 0, 0, 0, 0, kWidth & 0xFF, kWidth >> 8, kHeight & 0xFF, kHeight >> 8, imageFlags, 8});
    std::vector<std::uint8_t> indices;
    // Indices go in stored row order, so an interlaced file holds the same picture with its rows
    // in pass order.
    for (const int y : GifRowOrder(interlaced)) {
        for (int x = 0; x < kWidth; ++x) indices.push_back(Index(x, y));
    }
    gif_encoder::AppendDataAndTrailer(f, gif_encoder::EncodeLzw(indices, 8));
    return f;
}

std::vector<std::uint8_t> Tga(bool rle) {
    // An 18-byte header: the type byte differs for run-length, and the size is given as
    // little-endian bytes at 24 bits per pixel.
    std::vector<std::uint8_t> f = {0,
                                   0,
                                   static_cast<std::uint8_t>(rle ? 10 : 2),
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   kWidth & 0xFF,
                                   kWidth >> 8,
                                   kHeight & 0xFF,
                                   kHeight >> 8,
                                   24,
                                   0x20};
    for (int y = 0; y < kHeight; ++y) {
        // Run-length pictures are flat in blocks of 8 pixels, as drawn artwork tends to be.
        for (int x = 0; x < kWidth;) {
            if (rle) {
                // One header byte and one pixel stand for 8 pixels, so a 1024-pixel row takes 128
                // packets of 4 bytes, 512 bytes against 3072 plain.
                f.push_back(0x87);
                for (int c = 2; c >= 0; --c) f.push_back(Channel(x, y, c));
                x += 8;
            } else {
                for (int c = 2; c >= 0; --c) f.push_back(Channel(x, y, c));
                ++x;
            }
        }
    }
    // The TGA 2.0 footer, without which Qt's reader refuses the file.
    const char footer[] = "\0\0\0\0\0\0\0\0TRUEVISION-XFILE.";
    // sizeof counts the literal's closing NUL, so 26 bytes go in: 8 zeros, the 17 characters and
    // the NUL.
    f.insert(f.end(), footer, footer + sizeof footer);
    return f;
}

QImage AsQImage() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(Channel(x, y, 2), Channel(x, y, 1), Channel(x, y, 0)));
    }
    return image;
}

struct Case {
    std::string name;
    std::string file;
    std::function<bool(const std::string&)> ours;
};

template <typename Reader>
std::function<bool(const std::string&)> Dib(Reader reader) {
    // Success is judged only by whether the reader filled the optional.
    return [reader](const std::string& path) {
        std::optional<PackedDib> dib;
        reader(path, dib);
        return dib.has_value();
    };
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen lets Qt start without a display; a platform that is already set is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Every file is written here before any benchmark runs and removed after the last one.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrin_bench_images";
    std::filesystem::create_directories(folder);
    auto at = [&](const char* name) { return (folder / name).string(); };
    WriteDibFile(at("p24.bmp"), MakeDib(24));
    WriteDibFile(at("p8.bmp"), MakeDib(8));
    WriteFile(at("p.gif"), Gif(false));
    WriteFile(at("interlaced.gif"), Gif(true));
    WriteFile(at("plain.tga"), Tga(false));
    WriteFile(at("rle.tga"), Tga(true));
    AsQImage().save(QString::fromStdString(at("p.jpg")), "JPEG", 90);
    bench_tiff::WriteRgbTiff(at("p.tif"), kWidth, kHeight,
                             [](int x, int y, int c) { return Channel(x, y, 2 - c); });

    const std::vector<Case> cases = {
        {"bmp24", at("p24.bmp"), [](const std::string& p) { return ReadDibFile(p).has_value(); }},
        {"bmp8", at("p8.bmp"), [](const std::string& p) { return ReadDibFile(p).has_value(); }},
        {"gif", at("p.gif"), Dib(ReadGifFile)},
        {"gif_interlaced", at("interlaced.gif"), Dib(ReadGifFile)},
        {"tga", at("plain.tga"), Dib(ReadTgaFile)},
        {"tga_rle", at("rle.tga"), Dib(ReadTgaFile)},
        {"jpeg", at("p.jpg"), [](const std::string& p) { return ReadJpegFile(p).has_value(); }},
        {"tiff", at("p.tif"), Dib(ReadTiffFile)},
    };
    for (const Case& c : cases) {
        // Throughput is the file's bytes decoded per second, so the readers of one file compare
        // directly.
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(c.file));
        // The lambda holds copies of the case and the size, because it runs only later, inside
        // RunSpecifiedBenchmarks.
        benchmark::RegisterBenchmark(("ours/" + c.name).c_str(), [c, size](benchmark::State& state) {
            for (auto _ : state) {
                if (!c.ours(c.file)) state.SkipWithError("our reader failed");
            }
            state.SetBytesProcessed(state.iterations() * size);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("qt/" + c.name).c_str(), [c, size](benchmark::State& state) {
            for (auto _ : state) {
                // A new reader each iteration, so opening the file counts here as it does for our
                // readers, which take a path.
                QImageReader reader(QString::fromStdString(c.file));
                const QImage image = reader.read();
                if (image.isNull()) {
                    state.SkipWithError(("Qt cannot read: " + reader.errorString().toStdString()).c_str());
                    break;
                }
                benchmark::DoNotOptimize(image.constBits());
            }
            state.SetBytesProcessed(state.iterations() * size);
        })->Unit(benchmark::kMillisecond);
        // giflib is compared only for the two GIF cases.
        if (c.name.starts_with("gif")) {
            benchmark::RegisterBenchmark(("giflib/" + c.name).c_str(), [c, size](benchmark::State& state) {
                for (auto _ : state) {
                    if (!ReadWithGiflib(c.file)) state.SkipWithError("giflib failed");
                }
                state.SetBytesProcessed(state.iterations() * size);
            })->Unit(benchmark::kMillisecond);
        }
    }
    // Benchmarks are registered first; Initialize then applies command-line flags, such as a
    // filter over these names.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
