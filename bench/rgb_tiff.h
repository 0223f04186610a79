#pragma once

// The uncompressed RGB TIFF that the image benchmarks read: 8 bits a sample, 16 rows a strip.
#include <tiffio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench_tiff {

// Writes the picture whose sample(x, y, c) is channel c (0 red, 1 green, 2 blue) at x, y.
template <typename Sample>
void WriteRgbTiff(const std::string& path, int width, int height, Sample sample) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) line[x * 3 + c] = sample(x, y, c);
        }
        TIFFWriteScanline(tif, line.data(), y, 0);
    }
    TIFFClose(tif);
}

}  // namespace bench_tiff
