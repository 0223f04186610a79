// Composing a 640 × 480 scene from a warm image cache: a tiled background, 10 images (half of them
// with a transparent colour), 10 text buttons and 5 coloured boxes, each drawn by its own Draw on a
// memory DC after the blank background is copied in, as a scene is composed. One composition
// should cost under 2 ms of CPU; the run also reports it against one memcpy of the whole frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/gdi/raster_ops.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/objects/testing/null_object_host.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vframe.h"
#include "script/token_kind.h"

namespace {

// Both bitmaps and ClientArea use this size. At 32 bits a pixel, the memcpy baseline copies 640 ×
// 480 × 4 = 1,228,800 bytes.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// folder_ is declared before cache_, so the temporary folder exists before the cache's resolver,
// which captures this and builds paths from folder_, can be called.
class BenchHost : public NullObjectHost {
public:
    BenchHost()
        : cache_([this](const std::string& name) { return folder_.path().toStdString() + "/" + name; }) {}
    std::string Folder() const { return folder_.path().toStdString() + "/"; }

    // A negative or out-of-range index yields nullptr rather than indexing past objects.
    CVRect* ObjectAt(int32_t index) const override {
        return index >= 0 && index < static_cast<int32_t>(objects.size()) ? objects[index].get() : nullptr;
    }
    std::string ResolveMediaFile(const std::string& name) const override { return Folder() + name; }
    std::string MediaFolderPath() const override { return Folder(); }
    int32_t TransitionTiming() const override { return 20; }
    ImageCache& Images() override { return cache_; }
    gdi::RECT ClientArea() const override { return {0, 0, kWidth, kHeight}; }

    std::vector<std::unique_ptr<CVRect>> objects;

private:
    QTemporaryDir folder_;
    ImageCache cache_;
};

// A solid image with a spot over the middle half of each side: 100 × 80 puts the spot at x 25 to
// 74 and y 20 to 59.
QImage Picture(int width, int height, QRgb background, QRgb spot) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = width / 4; x < width * 3 / 4; ++x) image.setPixel(x, y, spot);
    return image;
}

struct Scene {
    BenchHost host;
    gdi::HBITMAP blank = gdi::CreateBitmap(kWidth, kHeight, 32);
    gdi::HBITMAP composite = gdi::CreateBitmap(kWidth, kHeight, 32);
    gdi::DCPtr blankDc = gdi::CreateCompatibleDC(nullptr);
    gdi::DCPtr dc = gdi::CreateCompatibleDC(nullptr);

    // The blank bitmap is filled white once. Every Compose starts by copying it over the
    // composite.
    Scene() {
        blank->Image().fill(0xFFFFFFFFu);
        blankDc->SelectBitmap(blank);
        dc->SelectBitmap(composite);
        const std::string folder = host.Folder();
        Picture(64, 48, qRgb(200, 190, 150), qRgb(180, 170, 130))
            .save(QString::fromStdString(folder + "tile.bmp"));
        Picture(120, 90, qRgb(40, 90, 160), qRgb(220, 200, 40))
            .save(QString::fromStdString(folder + "photo.bmp"));
        // The sprite's background is the colour that odd-numbered images set as
        // transparentColour_, so those images have their surround keyed out.
        Picture(100, 80, qRgb(255, 0, 255), qRgb(20, 140, 60))
            .save(QString::fromStdString(folder + "sprite.bmp"));

        // Compose draws in vector order, so the tiled base frame is added first to lie under every
        // button.
        auto& base = Add<CVFrame>();
        base.SetName("base");
        base.background_ = "tile.bmp";
        for (int i = 0; i < 10; ++i) {
            // Five columns 125 px apart, rows 100 px apart: i = 7 is placed at x 260, y 110.
            auto& image = Button(10 + (i % 5) * 125, 10 + (i / 5) * 100, 120, 90);
            image.source_ = i % 2 ? "sprite.bmp" : "photo.bmp";
            image.transparent_ = i % 2 == 1;
            image.transparentColour_ = gdi::RGB(255, 0, 255);
        }
        for (int i = 0; i < 10; ++i) {
            auto& text = Button(10 + (i % 5) * 125, 220 + (i / 5) * 60, 120, 50);
            text.text_ = "Button " + std::to_string(i + 1);
        }
        const int32_t styles[] = {kStyleButton, kStyleFrame, Kind::Simple, Kind::Plain, kStyleButton};
        for (int i = 0; i < 5; ++i) {
            auto& box = Button(10 + i * 125, 350, 120, 110);
            box.colour_ = gdi::RGB(60 + 30 * i, 120, 200 - 30 * i);
            box.style_ = styles[i];
        }
    }

    // Gives each object its host before the caller configures it. The element was just made as a
    // T, so it is cast back to T.
    template <class T>
    T& Add() {
        host.objects.push_back(std::make_unique<T>());
        host.objects.back()->SetHost(&host);
        return static_cast<T&>(*host.objects.back());
    }
    CVButton& Button(int x, int y, int width, int height) {
        auto& button = Add<CVButton>();
        button.rect_ = {x, y, x + width, y + height};
        button.frameIndex_ = 0;
        button.state_ = kStateNormal;
        button.shape_ = 0;
        return button;
    }

    void Compose() {
        // Copying the blank frame first makes every composition start from the same white image,
        // whatever the previous one left behind.
        gdi::BitBlt(*dc, 0, 0, kWidth, kHeight, blankDc.get(), 0, 0, gdi::SRCCOPY);
        for (auto& object : host.objects) object->Draw(*dc);
    }
};

// ClobberMemory keeps the compiler from dropping the repeated copies. The result is the mean over
// 200 rounds.
double MemcpyNanoseconds(const Scene& scene) {
    const auto bytes = static_cast<size_t>(scene.blank->Image().sizeInBytes());
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::memcpy(scene.composite->Image().bits(), scene.blank->Image().constBits(), bytes);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           kRounds;
}

void BM_ComposeScene(benchmark::State& state) {
    Scene scene;
    // After this first Compose has loaded the images, the loop measures drawing only. The memcpy
    // run overwrites the composite, but each Compose copies the blank over it again.
    scene.Compose();  // warms the cache
    const double memcpyNs = MemcpyNanoseconds(scene);
    double composeNs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Compose();
        composeNs +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        benchmark::ClobberMemory();
    }
    state.counters["memcpy_us"] = memcpyNs / 1000;
    // The ratio is the mean compose time over one memcpy: 1.5 ms against 0.1 ms gives 15.
    state.counters["ratio_to_memcpy"] = composeNs / static_cast<double>(state.iterations()) / memcpyNs;
}
// The fixed 100 iterations keep composeNs and the ratio over a known count.
BENCHMARK(BM_ComposeScene)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    // Text needs an application object for its fonts.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
