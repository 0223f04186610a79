/*
 * Starts the runtime on the show directly and checks it against the export. The checks cover its
 * window of the view's size, a first picture from the start scene, the roll-over, a walk through
 * every reachable scene, and an ending through the exit dialog with code 0.
 */
#include "tests/e2e/child_process.h"
#include "tests/e2e/e2e_stage.h"
#include "tests/e2e/presentation_on_screen.h"
#include "tests/e2e/report.h"

namespace {

constexpr int kWindowMs = 20000;
constexpr int kSceneMs = 15000;

}  // namespace

bool PlayShow(const Stage& stage) {
    Note(stage.runtime + u' ' + stage.show);
    Child runtime(stage.runtime, {stage.show}, stage.session.Environment());
    if (!runtime.Started()) return Fail(QStringLiteral("Vistrel.dll does not start"));
    PresentationOnScreen screen(stage.xdo, stage.grab, stage.board);
    // The candidates are the windows of the started process itself.
    if (!screen.Find([&] { return stage.xdo.WindowsOf(runtime.Pid()); }, kWindowMs)) return false;
    const int first = screen.WaitForPicture(kSceneMs);
    if (first < 0) return false;
    if (stage.board.Pictures()[first].scene != stage.board.Start())
        return Fail(QStringLiteral("the presentation does not begin with its start scene ") +
                    stage.board.Start());
    // The roll-over is checked on the first picture, before any click changes the scene.
    if (!screen.CheckRollOver(first)) return false;
    const int last = screen.WalkScenes(first);
    if (last < 0) return false;
    return screen.ExitThroughDialog(last, runtime.Pid(), [&](int ms) { return runtime.WaitForExit(ms); });
}
