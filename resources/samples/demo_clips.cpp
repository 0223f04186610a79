#include "resources/samples/demo_clips.h"

#include <algorithm>
#include <cmath>

#include "platform/avi/avi_writer.h"

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// How much of a pixel lies inside a shape whose edge is at distance 0 (negative inside): a
// one-pixel ramp keeps the edges smooth.
double Coverage(double signedDistance) { return std::clamp(0.5 - signedDistance, 0.0, 1.0); }

// Fills a 24-bit DIB from a colour for each point counted from the top.
template <typename PixelColour>
avi::DibBytes Paint(int width, int height, PixelColour colourAt) {
    avi::DibBytes dib = avi::MakeDib(width, height, 24, 0);
    const std::size_t stride = avi::DibRowBytes(width, 24);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.data() + avi::kDibHeaderSize + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const Rgb c = colourAt(x + 0.5, y + 0.5);
            row[x * 3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 255.0)));
            row[x * 3 + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 255.0)));
            row[x * 3 + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 255.0)));
        }
    }
    return dib;
}

constexpr DemoClipFormat kBounce{160, 120, 36, 12};
constexpr DemoClipFormat kVoyage{240, 180, 120, 15};

// The ball crosses from left to right in three bounces that lose height, squashing where it lands.
avi::DibBytes BounceFrame(int n) {
    const double t = static_cast<double>(n) / (kBounce.frames - 1);
    const double floorY = 96, radius = 13;
    const double hop = t * 3;
    const int bounce = std::min(2, static_cast<int>(hop));
    const double phase = hop - bounce;
    const double heights[3] = {62, 40, 22};
    const double lift = heights[bounce] * 4 * phase * (1 - phase);
    const double squash = lift < 3 ? 1 - (3 - lift) * 0.06 : 1.0;
    const double cx = 22 + t * 116, ry = radius * squash, rx = radius / squash;
    const double cy = floorY - ry - lift;
    const Rgb skyTop{70, 120, 200}, skyLow{190, 220, 245};
    const Rgb tileA{235, 225, 200}, tileB{200, 150, 110};
    return Paint(kBounce.width, kBounce.height, [&](double x, double y) {
        Rgb c;
        if (y < floorY) {
            c = Mix(skyTop, skyLow, y / floorY);
        } else {
            // Tiles that narrow towards the horizon.
            const double depth = (y - floorY + 6) / 30;
            const bool odd = (static_cast<int>(std::floor((x - 80) / (18 * depth) + 100)) +
                              static_cast<int>(std::floor(std::log(depth) * 4 + 100))) %
                             2;
            // Far tiles blur into one colour instead of flickering.
            c = Mix(Mix(tileA, tileB, 0.5), odd ? tileA : tileB, (y - floorY) / 10);
            // The shadow grows fainter and smaller as the ball rises.
            const double spread = 1 + lift / 40;
            const double sx = (x - cx) / (radius * spread), sy = (y - floorY - 3) / (4 * spread);
            const double shade = (1 - std::clamp(std::hypot(sx, sy), 0.0, 1.0)) * 0.5 / spread;
            c = Mix(c, Rgb{40, 30, 30}, shade);
        }
        const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
        const double inside = Coverage((d - 1) * std::min(rx, ry));
        if (inside > 0) {
            // A red ball with a white band, lit from the upper left.
            const double band = std::fabs((x - cx) * 0.5 + (y - cy) * 0.9 - (t * 60 - 30) * 0.3);
            Rgb ball = band < 3 ? Rgb{250, 250, 245} : Rgb{215, 40, 50};
            const double light = std::hypot(x - (cx - rx * 0.4), y - (cy - ry * 0.4)) / (radius * 1.6);
            ball = Mix(Mix(ball, Rgb{255, 255, 255}, 0.6 - light * 1.5), Rgb{60, 0, 10}, light - 0.4);
            c = Mix(c, ball, inside);
        }
        return c;
    });
}

// The sun sinks while the boat sails across; the waves roll and the sun's path glitters on them.
avi::DibBytes VoyageFrame(int n) {
    const double t = static_cast<double>(n) / (kVoyage.frames - 1);
    const double w = kVoyage.width, h = kVoyage.height;
    const double horizon = h * 0.58;
    const double sunX = w * 0.62, sunY = horizon - 46 + t * 52, sunR = 17;
    const double boatX = -40 + t * (w + 70);
    const double boatY = horizon + 26 + 2 * std::sin(t * 18);
    const Rgb skyTop{40, 40, 110}, skyMid{230, 120, 90}, skyLow{255, 200, 120};
    const Rgb seaFar{120, 70, 90}, seaNear{20, 30, 70};
    return Paint(kVoyage.width, kVoyage.height, [&](double x, double y) {
        Rgb c;
        if (y < horizon) {
            const double s = y / horizon;
            c = s < 0.6 ? Mix(skyTop, skyMid, s / 0.6) : Mix(skyMid, skyLow, (s - 0.6) / 0.4);
            const double glow = std::hypot(x - sunX, (y - sunY) * 1.4);
            c = Mix(c, Rgb{255, 230, 150}, 0.5 - glow / 160);
            c = Mix(c, Rgb{255, 240, 180}, Coverage(std::hypot(x - sunX, y - sunY) - sunR));
            // A few slow clouds.
            const double cloud = std::sin((x + t * 30) / 19) + std::sin((x + t * 30) / 7 + 1);
            if (std::fabs(y - horizon * 0.35 - 4 * std::sin(x / 31)) < 2.5 + cloud)
                c = Mix(c, Rgb{250, 170, 150}, 0.6);
        } else {
            const double s = (y - horizon) / (h - horizon);
            c = Mix(seaFar, seaNear, s);
            const double wave = std::sin(x / (6 + s * 20) + t * 25 + y * 0.9) * std::sin(y * 1.7 - t * 9);
            c = Mix(c, Rgb{255, 255, 255}, wave * 0.08);
            // The sun's path: bright crests below the sun, wider nearer the viewer.
            const double path = std::fabs(x - sunX) / (sunR * (0.8 + s * 2.5));
            if (path < 1 && wave > 0.2) c = Mix(c, Rgb{255, 220, 140}, (1 - path) * (1 - t * 0.5));
        }
        // The boat: a dark hull, a mast and two sails.
        const double bx = x - boatX, by = y - boatY;
        const double halfWidth = 22 - std::max(0.0, by) * 1.2;
        if (by > -1 && by < 8 && std::fabs(bx) < halfWidth) c = Mix(c, Rgb{60, 30, 25}, 0.95);
        if (std::fabs(bx) < 0.9 && by > -46 && by <= -1) c = Mix(c, Rgb{50, 30, 20}, 0.9);
        const double up = -by;  // height above the deck
        if (up > 3 && up < 44 && bx > 1.5 && bx < 1.5 + (44 - up) * 0.45)
            c = Mix(c, Rgb{250, 240, 220}, 0.92);
        if (up > 5 && up < 36 && bx < -1.5 && bx > -1.5 - (up - 5) * 0.5) c = Mix(c, Rgb{240, 225, 200}, 0.9);
        // Its reflection, broken by the waves.
        if (by >= 8 && by < 20 && std::fabs(bx + 2 * std::sin(y * 1.3 + t * 20)) < halfWidth * 0.6)
            c = Mix(c, Rgb{30, 20, 40}, 0.35);
        return c;
    });
}

}  // namespace

DemoClipFormat ClipFormat(DemoClip clip) { return clip == DemoClip::Bounce ? kBounce : kVoyage; }

avi::DibBytes ClipFrame(DemoClip clip, int n) {
    return clip == DemoClip::Bounce ? BounceFrame(n) : VoyageFrame(n);
}

std::int32_t WriteClipAvi(DemoClip clip, const std::filesystem::path& path) {
    const DemoClipFormat format = ClipFormat(clip);
    avi::CompressOptions options;
    options.handler = avi::kMotionJpeg;
    options.keyFrameEvery = 1;
    options.quality = 9000;
    avi::AviWriter writer;
    std::int32_t error = writer.Open(path);
    if (error == 0) error = writer.AddVideoStream(format.width, format.height, 24, format.rate, options);
    for (int n = 0; n < format.frames && error == 0; ++n) error = writer.WriteFrame(ClipFrame(clip, n), 1);
    if (error == 0) error = writer.Commit();
    return error;
}
