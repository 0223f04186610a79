/*
 * Builds the sample presentation's media in memory: sunset, tile and panorama BMPs, a WAV chime
 * and a MIDI tune, each returned as a string holding the whole file. The pixels and samples come
 * from fixed arithmetic, so every call yields the same bytes. Put16 and Put32 write little-endian
 * fields, and PutBmpHeaders writes the shared 54-byte BMP headers. Any palette must follow those
 * headers, and the pixel rows come after it, bottom row first.
 */
#include "resources/samples/demo_media.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Low byte first: Put16(out, 0x1234) appends 0x34 and then 0x12. Put32 writes its two 16-bit
// halves the same way, low half first.
void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Palette: 0 magenta key, 1..100 sky from deep blue to orange, 101..150 hills, 151..255 sun.
uint8_t PixelAt(int x, int y) {
    // Here y counts from the top. The checks run in order, so the corners win over everything else
    // and the hills cover the sun's lower edge.
    const double sunX = 100, sunY = 70, sunR = 28;
    const double hill = 88 + 10 * std::sin(x / 23.0) + 6 * std::sin(x / 9.0 + 1.0);
    // Mirrors x about the centre so that both top corners are measured from their nearest side:
    // pixels within 18 of (0, 0) or (199, 0) take key index 0.
    const double corner = std::hypot(x < 100 ? x : kWidth - 1 - x, y);
    if (corner < 18) return 0;
    // Two palette steps per row below the ridge line, capped at 49 so the index stays within 101
    // to 150.
    if (y > hill) return static_cast<uint8_t>(101 + std::min(49, (y - static_cast<int>(hill)) * 2));
    double d = std::hypot(x - sunX, y - sunY);
    if (d < sunR) return static_cast<uint8_t>(151 + std::min(104.0, d * 104 / sunR));
    // Sky runs from index 1 at the top row to 100 at the bottom: for y = 119, 119 * 100 / 120
    // gives 99, so the index is 1 + 99.
    return static_cast<uint8_t>(1 + std::min(99, y * 100 / kHeight));
}

// The file and information headers of a bottom-up BMP with `colours` palette entries after them.
void PutBmpHeaders(std::string& out, int width, int height, int bitCount, uint32_t colours,
                   uint32_t imageSize) {
    // Pixel data starts after the 14-byte file header, the 40-byte information header and 4 bytes
    // per palette entry: 1078 for the sunset's 256 colours, 54 with no palette.
    const uint32_t bitsOffset = 14 + 40 + colours * 4;
    out += "BM";
    Put32(out, bitsOffset + imageSize);
    Put32(out, 0);
    Put32(out, bitsOffset);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, bitCount);
    Put32(out, 0);
    Put32(out, imageSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, colours);
    Put32(out, 0);
}

// BMP palette entries are stored as blue, green, red and a reserved zero byte.
void PutPaletteEntry(std::string& out, int r, int g, int b) {
    out += static_cast<char>(b);
    out += static_cast<char>(g);
    out += static_cast<char>(r);
    out += '\0';
}

}  // namespace

std::string MakeSunsetBmp() {
    // Each row is padded to a multiple of 4 bytes. At one byte per pixel, a width of 200 already
    // is one, so the image is 24000 bytes.
    const uint32_t stride = (kWidth + 3) & ~3u;
    const uint32_t imageSize = stride * kHeight;
    std::string out;
    PutBmpHeaders(out, kWidth, kHeight, 8, 256, imageSize);
    // Entry 0 is the magenta key. The three loops then add 100, 50 and 105 entries, which match
    // the index ranges that PixelAt returns.
    PutPaletteEntry(out, 255, 0, 255);
    for (int i = 1; i <= 100; ++i) PutPaletteEntry(out, 20 + i * 2, 30 + i, 120 - i / 2);
    for (int i = 0; i < 50; ++i) PutPaletteEntry(out, 20 + i, 90 - i, 30);
    for (int i = 0; i < 105; ++i) PutPaletteEntry(out, 255, 240 - i, 120 - i);
    for (int y = kHeight - 1; y >= 0; --y) {  // bottom-up rows
        for (int x = 0; x < kWidth; ++x) out += static_cast<char>(PixelAt(x, y));
        for (uint32_t pad = kWidth; pad < stride; ++pad) out += '\0';
    }
    return out;
}

std::string MakeChimeWav() {
    const uint32_t rate = 11025;
    // 0.4 seconds, or 4410 samples: the first 2205 at 880 Hz and the rest at 660 Hz. The envelope
    // restarts every 0.2 s, so each note starts loud and then decays.
    const uint32_t count = rate * 2 / 5;
    std::string samples;
    for (uint32_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double frequency = i < count / 2 ? 880.0 : 660.0;
        double envelope = std::exp(-6.0 * std::fmod(t, 0.2));
        double v = 0.6 * envelope * std::sin(2 * M_PI * frequency * t);
        // Unsigned 8-bit PCM is centred on 128, and an amplitude of 0.6 keeps the samples between
        // about 52 and 204.
        samples += static_cast<char>(static_cast<uint8_t>(std::lround(128 + 127 * v)));
    }
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 36 header bytes after them plus the
    // samples.
    Put32(out, 36 + count);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    // The byte rate equals the sample rate because each mono 8-bit sample is one byte.
    Put32(out, rate);
    Put16(out, 1);
    Put16(out, 8);
    out += "data";
    Put32(out, count);
    out += samples;
    return out;
}

std::string MakeTileBmp(int k) {
    constexpr int kTileWidth = 96;
    constexpr int kTileHeight = 64;
    const uint32_t stride = kTileWidth * 3;  // already a multiple of 4
    const uint32_t imageSize = stride * kTileHeight;
    std::string out;
    PutBmpHeaders(out, kTileWidth, kTileHeight, 24, 0, imageSize);
    // Each picture its own colour and a ring of k + 1 dots.
    const int base[3][3] = {{200, 60, 40}, {40, 150, 70}, {60, 80, 200}};
    // k = 1, 2 and 3 pick the red, green and blue bases; adding 3 keeps the index non-negative
    // when k is 0.
    const int* colour = base[(k - 1 + 3) % 3];
    // Rows are written bottom row first, so y counts from the top. The k + 1 dots lie evenly on a
    // ring of radius 20 around (48, 32).
    for (int y = kTileHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kTileWidth; ++x) {
            bool dot = false;
            for (int i = 0; i <= k; ++i) {
                const double a = 2 * M_PI * i / (k + 1);
                if (std::hypot(x - 48 - 20 * std::cos(a), y - 32 - 20 * std::sin(a)) < 6) dot = true;
            }
            const int shade = (x + y) % 32;
            const int r = dot ? 255 : colour[0] + shade;
            const int g = dot ? 255 : colour[1] + shade;
            const int b = dot ? 255 : colour[2] + shade;
            out += static_cast<char>(std::min(b, 255));
            out += static_cast<char>(std::min(g, 255));
            out += static_cast<char>(std::min(r, 255));
        }
    }
    return out;
}

std::string MakeTuneMid() {
    // One track: tempo, a music-box programme, then eight quarter notes of a rising tune.
    std::string track;
    track += std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7);  // 500000 microseconds a quarter
    track += std::string("\x00\xC0\x0A", 3);                  // programme 11, music box
    const uint8_t notes[] = {60, 64, 67, 72, 67, 64, 60, 67};
    for (uint8_t note : notes) {
        track += std::string("\x00\x90", 2);
        track += static_cast<char>(note);
        track += static_cast<char>(100);
        track += std::string("\x60\x80", 2);  // 96 ticks later, off
        track += static_cast<char>(note);
        track += static_cast<char>(0);
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string out = "MThd";
    out += std::string("\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 10);  // format 0, 1 track, 96 ticks
    out += "MTrk";
    const uint32_t length = static_cast<uint32_t>(track.size());
    // The track length is written most significant byte first, unlike the BMP and WAV fields; for
    // this tune it is 78 bytes.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xff);
    out += track;
    return out;
}

namespace {

constexpr int kPanoramaWidth = 1280;
constexpr int kPanoramaHeight = 720;

// The height of ridge k (0 farthest) at x, counted from the top.
double Ridge(int k, double x) {
    // Nearer ridges sit lower on the screen and have longer periods and smaller swings.
    const double base = 300 + k * 70;
    const double scale = 1.0 + k * 0.6;
    return base - (90 - k * 18) * std::fabs(std::sin(x / (170 * scale) + k * 1.7)) -
           (30 - k * 5) * std::sin(x / (47 * scale) + k) - 12 * std::sin(x / (13 + k * 4));
}

// Colour of the landscape above the water line at (x, y): sky, moon, stars and three ridges.
void LandAt(double x, double y, double& r, double& g, double& b) {
    const double s = y / 470.0;
    r = 30 + 200 * s * s;
    g = 40 + 110 * s * s;
    b = 90 + 60 * s;
    const double moon = std::hypot(x - 980, y - 120);
    if (moon < 34) {
        r = 250, g = 245, b = 220;
    } else if (moon < 90) {
        const double halo = (90 - moon) / 90 * 0.4;
        r += (250 - r) * halo, g += (245 - g) * halo, b += (220 - b) * halo;
    }
    // Stars: a sparse hash of the grid, only high in the sky.
    const uint32_t cell = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    // About one grid point in 997 becomes a star, dimmer lower down: y = 100 gives 205.
    if (y < 250 && cell % 997 == 0) r = g = b = 255 - y / 2;
    const double ridgeColours[3][3] = {{90, 80, 130}, {55, 55, 95}, {25, 35, 55}};
    // The ridges are tested from far to near and each one overwrites the colour, so a nearer ridge
    // hides the one behind it, snow included.
    for (int k = 0; k < 3; ++k) {
        if (y >= Ridge(k, x)) {
            r = ridgeColours[k][0], g = ridgeColours[k][1], b = ridgeColours[k][2];
            // Snow on the far peaks, above a wavering snow line.
            if (k == 0 && y < 232 + 8 * std::sin(x / 17.0)) r = 225, g = 225, b = 240;
        }
    }
}

}  // namespace

std::string MakePanoramaBmp(int step) {
    // Step 4 gives 320 x 180 with a 960-byte stride. Each output pixel samples the full-size scene
    // at (column * step, row * step), with no averaging.
    const int width = kPanoramaWidth / step;
    const int height = kPanoramaHeight / step;
    const uint32_t stride = (width * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * height;
    std::string out;
    PutBmpHeaders(out, width, height, 24, 0, imageSize);
    out.reserve(out.size() + imageSize);
    const double water = 520;
    for (int row = height - 1; row >= 0; --row) {  // bottom-up rows
        const int y = row * step;
        for (int column = 0; column < width; ++column) {
            const int x = column * step;
            double r, g, b;
            if (y < water) {
                LandAt(x, y, r, g, b);
            } else {
                // The lake mirrors the land, rippled and darker.
                const double ripple = 3 * std::sin(y * 0.9 + x * 0.02);
                // Reflects about the water line: y = 600 samples the land at y = 440, shifted
                // sideways by the ripple.
                LandAt(x + ripple, std::max(0.0, 2 * water - y), r, g, b);
                // Darkens from 0.55 at the shore to about 0.30 at y = 719, with 25 added to blue
                // to tint the water.
                const double dim = 0.55 - (y - water) / 800;
                r *= dim, g *= dim, b = b * dim + 25;
            }
            out += static_cast<char>(std::clamp(std::lround(b), 0L, 255L));
            out += static_cast<char>(std::clamp(std::lround(g), 0L, 255L));
            out += static_cast<char>(std::clamp(std::lround(r), 0L, 255L));
        }
        for (uint32_t pad = width * 3; pad < stride; ++pad) out += '\0';
    }
    return out;
}
