// Start-up of the runtime: the process of "Vistrel.dll --export" on the sample until its first
// picture is written, against a bare QApplication process started and quit on the same platform
// (the same binary run with --bare-qapplication), and in-process the time from the start of the
// presentation to its first composed screen. Goal: the first scene shown under 300 ms after the
// process starts; the counter ratio_to_bare is the export's time over the bare start's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <string>

#include "runtime/app/export_view.h"
#include "runtime/document/script_error.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"

namespace {

namespace fs = std::filesystem;

// The build puts the sample, with the media its generator makes, into the program folder.
const std::string kSample = std::string(TAVRIN_BIN_DIR) + "/Samples/Demo/demo.tvs";
QString g_self;

QProcessEnvironment Offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TAVRIN_AUDIO_SINK", "fake");
    return environment;
}

// Milliseconds from the start of the bare QApplication process to its end.
double BareStartMs() {
    QProcess process;
    process.setProcessEnvironment(Offscreen());
    QElapsedTimer timer;
    timer.start();
    process.start(g_self, {"--bare-qapplication"});
    process.waitForFinished(30000);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_BareQApplicationProcess(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(BareStartMs() / 1e3);
}
BENCHMARK(BM_BareQApplicationProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ExportProcessToFirstPicture(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "tavrin_bench_startup";
    const fs::path first = out / "001-Intro.png";
    double exportMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        fs::remove_all(out);
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        QElapsedTimer timer;
        timer.start();
        process.start(QString::fromStdString(std::string(TAVRIN_BIN_DIR) + "/Vistrel.dll"),
                      {"--export", QString::fromStdString(out.string()), QString::fromStdString(kSample)});
        // The picture is written whole before the next one starts; its name appearing is enough.
        while (!fs::exists(first) && process.state() != QProcess::NotRunning) QThread::usleep(200);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        process.waitForFinished(30000);
        if (!fs::exists(first)) state.SkipWithError("the export wrote no first picture");
        exportMs += ms;
        bareMs += BareStartMs();
    }
    state.counters["ratio_to_bare"] = bareMs > 0 ? exportMs / bareMs : 0;
    fs::remove_all(out);
}
BENCHMARK(BM_ExportProcessToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// In process: load and start the sample until the first screen is composed.
void BM_FirstComposedScreen(benchmark::State& state) {
    for (auto _ : state) {
        CVistrelDoc doc;
        RuntimeErrorReport report;
        doc.Reader().SetErrorReport(&report);
        ExportView view;
        InstantClock clock;
        Interpreter interpreter(doc, view, nullptr, clock);
        view.SetInterpreter(&interpreter);
        doc.SetWindowPlacer(&view);
        bool shown = false;
        view.SetPictureHandler([&](const std::string&, const gdi::HBITMAP&) { shown = true; });
        doc.OnOpenDocument(kSample);
        if (!doc.OnOpenDocument(kSample)) {
            state.SkipWithError("the sample does not load");
            return;
        }
        interpreter.StartPresentation();
        if (!shown) state.SkipWithError("no screen was composed");
    }
}
BENCHMARK(BM_FirstComposedScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare-qapplication") {
        QApplication application(argc, argv);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAVRIN_AUDIO_SINK", "fake");
    QApplication application(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
