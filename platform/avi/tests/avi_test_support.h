#pragma once

// Small generated fixtures for the AVI tests: pictures as DIBs and a PCM wave file.

#include "base/little_endian.h"
#include "platform/avi/avi_dib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace avi::testing {

struct Rgb {
    int r, g, b;
};

// The colour of the test picture number n at (x, y) counted from the top: blocks of 4×4 pixels,
// so a block-based compressor keeps them.
inline Rgb PatternColour(int n, int x, int y) {
    int bx = x / 4, by = y / 4;
    return {(bx * 40 + n * 30) % 256, (by * 50 + n * 60) % 256, ((bx + by) % 2) * 200 + n * 5};
}

// A 24-bit (or 16-bit) bottom-up DIB of the pattern.
inline DibBytes PatternDib(int n, int width, int height, int bits = 24) {
    DibBytes dib = MakeDib(width, height, bits, 0);
    std::size_t stride = DibRowBytes(width, bits);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.data() + kDibHeaderSize + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            Rgb c = PatternColour(n, x, y);
            if (bits == 24) {
                row[3 * x] = static_cast<std::uint8_t>(c.b);
                row[3 * x + 1] = static_cast<std::uint8_t>(c.g);
                row[3 * x + 2] = static_cast<std::uint8_t>(c.r);
            } else {
                WriteLe16(row + 2 * x,
                          static_cast<std::uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)));
            }
        }
    }
    return dib;
}

// The colour at (x, y) from the top of an 8-, 16- or 24-bit DIB.
inline Rgb DibColour(const DibBytes& dib, int x, int y) {
    auto view = ViewDib(dib);
    const std::uint8_t* row = DibRowFromTop(*view, y);
    if (view->bitCount == 24) return {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    if (view->bitCount == 16) {
        int v = ReadLe16(row + 2 * x);
        return {((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3};
    }
    const std::uint8_t* q = view->palette + 4 * row[x];
    return {q[2], q[1], q[0]};
}

// The largest difference of any channel between the DIB and pattern n.
inline int PatternDistance(const DibBytes& dib, int n) {
    auto view = ViewDib(dib);
    int worst = 0;
    for (int y = 0; y < view->height; ++y) {
        for (int x = 0; x < view->width; ++x) {
            Rgb a = DibColour(dib, x, y), b = PatternColour(n, x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return worst;
}

// A 16-bit mono PCM wave file of the length.
inline void WriteWave(const std::filesystem::path& path, double seconds, int rate = 8000) {
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> bytes(44 + samples * 2, 0);
    auto put = [&](std::size_t at, const char* text) {
        std::copy(text, text + 4, bytes.begin() + static_cast<long>(at));
    };
    put(0, "RIFF");
    WriteLe32(&bytes[4], static_cast<std::uint32_t>(bytes.size() - 8));
    put(8, "WAVE");
    put(12, "fmt ");
    WriteLe32(&bytes[16], 16);
    WriteLe16(&bytes[20], 1);
    WriteLe16(&bytes[22], 1);
    WriteLe32(&bytes[24], static_cast<std::uint32_t>(rate));
    WriteLe32(&bytes[28], static_cast<std::uint32_t>(rate * 2));
    WriteLe16(&bytes[32], 2);
    WriteLe16(&bytes[34], 16);
    put(36, "data");
    WriteLe32(&bytes[40], samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        WriteLe16(&bytes[44 + 2 * i], static_cast<std::uint16_t>((i % 40) * 500));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// A fresh empty folder under the temporary folder for one test.
inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("tavrin_avi_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace avi::testing
