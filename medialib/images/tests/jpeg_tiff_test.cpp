/*
 * Checks the JPEG and TIFF readers. Qt encodes JPEG pictures in memory and libtiff writes TIFF
 * files into a temporary folder, and the decoded DIBs are compared pixel by pixel through PixelAt.
 * JPEG colours are compared within a tolerance because the coding is lossy, and JPEG failures are
 * expected as shown messages, captured by RecordedMessages. TIFF cases cover RGB strips and
 * bottom-left orientation, palettes, grey and bilevel inversion, CMYK, tiles, separate planes,
 * 16-bit samples, a second directory and the refusal codes DecodeTiff returns.
 */
#include "medialib/images/jpeg_reader.h"
#include "medialib/images/tests/dib_fixtures.h"
#include "medialib/images/tests/image_fixtures.h"
#include "medialib/images/tiff_reader.h"
#include "platform/message/message_display.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <tiffio.h>

#include <cstdlib>

namespace {

// Records the messages shown while it lives.
struct RecordedMessages {
    // Pairs of title and text, in the order shown.
    std::vector<std::pair<std::string, std::string>> shown;
    ScopedMessageDisplay display{[this](const std::string& title, const std::string& text) {
        shown.push_back({title, text});
    }};
};

std::vector<std::uint8_t> JpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save fails the test but still returns whatever bytes were written.
    EXPECT_TRUE(image.save(&buffer, "JPEG", 100));
    return {bytes.begin(), bytes.end()};
}

bool Near(gdi::COLORREF a, gdi::COLORREF b, int tolerance) {
    // Each channel may differ by at most tolerance, so Near(RGB(200,30,40), RGB(195,33,40), 6)
    // holds.
    return std::abs(gdi::GetRValue(a) - gdi::GetRValue(b)) <= tolerance &&
           std::abs(gdi::GetGValue(a) - gdi::GetGValue(b)) <= tolerance &&
           std::abs(gdi::GetBValue(a) - gdi::GetBValue(b)) <= tolerance;
}

TEST(JpegReader, ColourAndGreyPicturesComeOutUpright) {
    // Four flat quadrants, so that compression keeps the colours close.
    QImage colour(32, 16, QImage::Format_RGB32);
    colour.fill(QColor(200, 30, 40));
    // Rows 8–15 become blue, so a reader that flipped the picture would fail both checks below.
    for (int y = 8; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) colour.setPixel(x, y, qRgb(20, 40, 220));
    }
    RecordedMessages messages;
    const auto dib = DecodeJpeg(JpegOf(colour));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->Header().biBitCount, 24);
    EXPECT_TRUE(Near(PixelAt(*dib, 3, 2), gdi::RGB(200, 30, 40), 6));
    EXPECT_TRUE(Near(PixelAt(*dib, 30, 13), gdi::RGB(20, 40, 220), 6));

    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    const auto greyDib = DecodeJpeg(JpegOf(grey));
    ASSERT_TRUE(greyDib);
    EXPECT_TRUE(Near(PixelAt(*greyDib, 5, 5), gdi::RGB(90, 90, 90), 2));
    // Successful decodes show no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(JpegReader, FailuresAreShownAndGiveNothing) {
    RecordedMessages messages;
    std::vector<std::uint8_t> cut = JpegOf(QImage(64, 64, QImage::Format_RGB32));
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(DecodeJpeg(cut));
    // A start-of-image marker followed by garbage.
    EXPECT_FALSE(DecodeJpeg(std::vector<std::uint8_t>{0xFF, 0xD8, 0x00, 0x11}));
    EXPECT_FALSE(ReadJpegFile("/no/such/folder/picture.jpg"));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].first, "JPG Fatal Error");
    EXPECT_EQ(messages.shown[1].first, "JPG Fatal Error");
    // The third message comes from the missing file, and its text names the path.
    EXPECT_EQ(messages.shown[2].second, "JPEG :\nCan't open /no/such/folder/picture.jpg\n");
}

// A TIFF written with libtiff into a file of the folder; fill writes the tags and data.
template <typename Fill>
std::vector<std::uint8_t> WriteTiff(const TempFolder& folder, Fill fill) {
    // Each call rewrites the same t.tif. TIFFClose must run before ReadAll so the file is
    // complete.
    const std::string path = folder.File("t.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_TRUE(tif);
    fill(tif);
    TIFFClose(tif);
    return ReadAll(path);
}

// Contiguous samples and no compression by default. Callers change fields after this call.
void Tags(TIFF* tif, int width, int height, int samples, int bits, int photometric) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
}

// Each row is written as R,G,B bytes of TestColour.
void RgbLines(TIFF* tif, int width, int height) {
    std::vector<std::uint8_t> line(width * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const gdi::COLORREF c = TestColour(x, y);
            line[x * 3] = static_cast<std::uint8_t>(gdi::GetRValue(c));
            line[x * 3 + 1] = static_cast<std::uint8_t>(gdi::GetGValue(c));
            line[x * 3 + 2] = static_cast<std::uint8_t>(gdi::GetBValue(c));
        }
        TIFFWriteScanline(tif, line.data(), y, 0);
    }
}

TEST(TiffReader, RgbScanLinesAndTheBottomLeftOrientation) {
    TempFolder folder;
    for (bool bottomLeft : {false, true}) {
        const auto bytes = WriteTiff(folder, [&](TIFF* tif) {
            Tags(tif, 4, 3, 3, 8, PHOTOMETRIC_RGB);
            if (bottomLeft) TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_BOTLEFT);
            TIFFSetField(tif, TIFFTAG_XRESOLUTION, 72.9f);
            TIFFSetField(tif, TIFFTAG_YRESOLUTION, 96.0f);
            RgbLines(tif, 4, 3);
        });
        std::optional<PackedDib> dib;
        ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
        EXPECT_EQ(dib->Header().biBitCount, 24);
        // A resolution of 72.9 comes out as 72 in biXPelsPerMeter.
        EXPECT_EQ(dib->Header().biXPelsPerMeter, 72);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // With ORIENTATION_BOTLEFT, file row y must appear at picture row 2 - y.
                EXPECT_EQ(PixelAt(*dib, x, bottomLeft ? 2 - y : y), TestColour(x, y)) << bottomLeft << x << y;
            }
        }
    }
}

TEST(TiffReader, PalettesGreyRampsAndBilevelInversion) {
    TempFolder folder;
    // An 8-bit palette with 16-bit entries is scaled down.
    auto bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 2, 1, 1, 8, PHOTOMETRIC_PALETTE);
        std::vector<std::uint16_t> r(256, 0), g(256, 0), b(256, 0);
        r[1] = 65535;
        // 16-bit entries 65535 and 32896 must come out as 255 and 128.
        g[1] = 32896;
        TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
        std::uint8_t line[2] = {0, 1};
        TIFFWriteScanline(tif, line, 0, 0);
    });
    std::optional<PackedDib> dib;
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(dib->Header().biClrUsed, 256u);
    EXPECT_EQ(PixelAt(*dib, 1, 0), gdi::RGB(255, 128, 0));
    // A 4-bit white-is-zero picture: the ramp runs from white down to black.
    bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 2, 1, 1, 4, PHOTOMETRIC_MINISWHITE);
        // Pixel 0 is 0, which is white in this photometric, and pixel 1 is 15, which is black.
        std::uint8_t line[1] = {0x0F};
        TIFFWriteScanline(tif, line, 0, 0);
    });
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(PixelAt(*dib, 0, 0), gdi::RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(*dib, 1, 0), gdi::RGB(0, 0, 0));
    // A white-is-zero bilevel picture keeps black at 0 and inverts its pixels.
    bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 8, 1, 1, 1, PHOTOMETRIC_MINISWHITE);
        // The first four pixels are 1, black here. The DIB keeps entry 0 black and entry 1 white
        // and inverts the bits, so pixel 0 reads black and pixel 7 white.
        std::uint8_t line[1] = {0xF0};
        TIFFWriteScanline(tif, line, 0, 0);
    });
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(PixelAt(*dib, 0, 0), gdi::RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(*dib, 7, 0), gdi::RGB(255, 255, 255));
    EXPECT_EQ(dib->Colour(1).rgbRed, 255);
}

TEST(TiffReader, CmykTilesAndTheSecondDirectory) {
    TempFolder folder;
    auto bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 1, 1, 4, 8, PHOTOMETRIC_SEPARATED);
        // C,M,Y,K = 10,20,200,30. The expected colour is 255 - ink - K per channel: 215, 205, 25.
        std::uint8_t line[4] = {10, 20, 200, 30};
        TIFFWriteScanline(tif, line, 0, 0);
    });
    std::optional<PackedDib> dib;
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(PixelAt(*dib, 0, 0), gdi::RGB(215, 205, 25));

    // Tiled pictures go through libtiff's RGBA reading.
    bytes = WriteTiff(folder, [](TIFF* tif) {
        // 20 × 18 in 16 × 16 tiles makes 2 × 2 tiles, with the right and bottom tiles partly
        // outside the picture. Each pixel is (x, y, 77).
        Tags(tif, 20, 18, 3, 8, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
        std::vector<std::uint8_t> tile(16 * 16 * 3);
        for (int ty = 0; ty < 18; ty += 16) {
            for (int tx = 0; tx < 20; tx += 16) {
                for (int y = 0; y < 16; ++y) {
                    for (int x = 0; x < 16; ++x) {
                        std::uint8_t* p = tile.data() + (y * 16 + x) * 3;
                        p[0] = static_cast<std::uint8_t>(tx + x);
                        p[1] = static_cast<std::uint8_t>(ty + y);
                        p[2] = 77;
                    }
                }
                TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0);
            }
        }
    });
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(PixelAt(*dib, 19, 17), gdi::RGB(19, 17, 77));
    EXPECT_EQ(PixelAt(*dib, 2, 1), gdi::RGB(2, 1, 77));

    // Two directories: the second one is read.
    bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 1, 1, 3, 8, PHOTOMETRIC_RGB);
        std::uint8_t first[3] = {1, 2, 3};
        TIFFWriteScanline(tif, first, 0, 0);
        // This closes the first directory. TIFFClose writes the second.
        TIFFWriteDirectory(tif);
        Tags(tif, 1, 1, 3, 8, PHOTOMETRIC_RGB);
        std::uint8_t second[3] = {100, 110, 120};
        TIFFWriteScanline(tif, second, 0, 0);
    });
    // Both directories are counted, and DecodeTiff decodes the second.
    EXPECT_EQ(CountTiffDirectories(bytes), 2);
    ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk);
    EXPECT_EQ(PixelAt(*dib, 0, 0), gdi::RGB(100, 110, 120));
}

// Pictures taller than a band come out in the right order whichever corner they start from:
// tiles and separate planes go through libtiff's RGBA reading one strip or tile row at a time.
TEST(TiffReader, TallBandedPicturesKeepTheirRowOrder) {
    TempFolder folder;
    constexpr int kWidth = 20, kHeight = 100;
    // Red is the column, green the row in file order, blue 9. Row order can therefore be read off
    // the green channel.
    auto pixel = [](int x, int fileRow) {
        return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(fileRow),
                                           9};
    };
    struct Case {
        const char* name;
        bool tiled;
        bool separate;
        int rowsPerStrip;
    };
    const Case cases[] = {{"tiles", true, false, 0},
                          {"planes", false, true, 8},
                          {"one tall strip of planes", false, true, kHeight},
                          {"16-bit strips", false, false, 24}};
    for (const Case& c : cases) {
        for (bool bottomLeft : {false, true}) {
            // The 16-bit case is recognised by its name.
            const bool wide = std::string(c.name) == "16-bit strips";
            const auto bytes = WriteTiff(folder, [&](TIFF* tif) {
                Tags(tif, kWidth, kHeight, 3, wide ? 16 : 8, PHOTOMETRIC_RGB);
                if (bottomLeft) TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_BOTLEFT);
                if (c.separate) TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE);
                if (c.tiled) {
                    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
                    TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
                    std::vector<std::uint8_t> tile(16 * 16 * 3, 0);
                    for (int ty = 0; ty < kHeight; ty += 16) {
                        for (int tx = 0; tx < kWidth; tx += 16) {
                            for (int y = 0; y < 16; ++y) {
                                for (int x = 0; x < 16; ++x) {
                                    const auto p = pixel(tx + x, ty + y);
                                    std::copy(p.begin(), p.end(), tile.begin() + (y * 16 + x) * 3);
                                }
                            }
                            TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0);
                        }
                    }
                    // Tiled files are complete here, so the strip writing below is skipped.
                    return;
                }
                TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, c.rowsPerStrip);
                // With separate planes, each plane is written whole, one sample per pixel, before
                // the next.
                for (int plane = 0; plane < (c.separate ? 3 : 1); ++plane) {
                    for (int y = 0; y < kHeight; ++y) {
                        std::vector<std::uint16_t> wideLine;
                        std::vector<std::uint8_t> line;
                        for (int x = 0; x < kWidth; ++x) {
                            const auto p = pixel(x, y);
                            for (int s = 0; s < 3; ++s) {
                                if (c.separate && s != plane) continue;
                                line.push_back(p[s]);
                                // × 257 puts the 8-bit value in both bytes (200 → 0xC8C8), so the
                                // high byte equals the 8-bit sample.
                                wideLine.push_back(static_cast<std::uint16_t>(p[s] * 257));
                            }
                        }
                        void* data = wide ? static_cast<void*>(wideLine.data()) : line.data();
                        TIFFWriteScanline(tif, data, y, static_cast<std::uint16_t>(plane));
                    }
                }
            });
            std::optional<PackedDib> dib;
            ASSERT_EQ(DecodeTiff(bytes, dib), tiffcode::kOk) << c.name;
            for (int y = 0; y < kHeight; y += 7) {
                // Bottom-left files store picture row y as file row kHeight - 1 - y. For example,
                // y 7 is file row 92.
                const int fileRow = bottomLeft ? kHeight - 1 - y : y;
                const auto p = pixel(5, fileRow);
                EXPECT_EQ(PixelAt(*dib, 5, y), gdi::RGB(p[0], p[1], p[2]))
                    << c.name << bottomLeft << " row " << y;
            }
        }
    }
}

TEST(TiffReader, RefusalsAreQuietCodes) {
    TempFolder folder;
    std::optional<PackedDib> dib;
    auto bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 2, 2, 1, 8, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
        std::uint8_t line[2] = {1, 2};
        TIFFWriteScanline(tif, line, 0, 0);
        TIFFWriteScanline(tif, line, 1, 0);
    });
    // Deflate compression is refused with its own code.
    EXPECT_EQ(DecodeTiff(bytes, dib), tiffcode::kDeflateUnsupported);
    // A little-endian header whose first directory, at offset 8, is cut off after one byte.
    EXPECT_EQ(DecodeTiff(std::vector<std::uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0, 1}, dib),
              tiffcode::kCannotOpen);
    // Bytes that open like a big-endian header but hold no valid file.
    EXPECT_EQ(DecodeTiff(std::vector<std::uint8_t>(100, 0x4D), dib), tiffcode::kCannotOpen);
    // Cut short inside the pixel data.
    bytes = WriteTiff(folder, [](TIFF* tif) {
        Tags(tif, 64, 64, 3, 8, PHOTOMETRIC_RGB);
        // One row per strip, so the cut at 2000 bytes of the roughly 12288 pixel bytes falls
        // inside the pixel data.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1);
        RgbLines(tif, 64, 64);
    });
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 2000);
    const int code = DecodeTiff(cut, dib);
    // Depending on where the cut lands, either opening or reading may fail, and both codes are
    // accepted.
    EXPECT_TRUE(code == tiffcode::kReadFailure || code == tiffcode::kCannotOpen) << code;
    // No DIB is left after the failure.
    EXPECT_FALSE(dib);
}

}  // namespace
