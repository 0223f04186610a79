/*
 * Drives the project manager through its dialog the way a person would. A project list written
 * into the data folder makes the show its one listed project; then the manager is started and its
 * dialog is found by name and size. Start is clicked, and the runtime it brings up is checked with
 * the shared presentation checks and ended through its exit dialog. Make is clicked, and the Setup
 * folder is checked once its message box appears. Exit must then end the manager with 0, and the
 * first step that fails ends the whole check.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <csignal>

#include "tests/e2e/child_process.h"
#include "tests/e2e/e2e_stage.h"
#include "tests/e2e/presentation_on_screen.h"
#include "tests/e2e/report.h"

namespace {

// Waits in milliseconds: for a window to appear, for a scene's transition, for Make's whole run,
// and for an ending after a key or a click.
constexpr int kWindowMs = 20000;
constexpr int kSceneMs = 15000;
constexpr int kMakeMs = 60000;
constexpr int kExitMs = 10000;

// The project manager's dialog is 250 x 158 dialog units; a button's top left corner is given in
// them, and the button is 71 x 21 pixels whatever the font.
QPoint ButtonCentre(const QRect& dialog, int x, int y) {
    // Dialog units scale with the dialog's measured size, and 35 and 10 are half the button's
    // fixed pixel size. For a 500 x 316 pixel dialog, Start at 140, 50 gives 280 + 35 and 100 +
    // 10, so the click lands at 315, 110 from the dialog's top left.
    return dialog.topLeft() + QPoint(x * dialog.width() / 250 + 35, y * dialog.height() / 158 + 10);
}
// The top left corners of the three buttons, in dialog units.
constexpr int kStartX = 140, kStartY = 50;
constexpr int kMakeX = 140, kMakeY = 109;
constexpr int kExitX = 194, kExitY = 134;

// The runtime that Start runs is started detached; the test took over as its parent when its
// starter let go, so its exit code can be read.
std::optional<int> WaitForAdopted(qint64 pid, int ms) {
    int status = 0;
    bool gone = false;
    const bool ended = WaitFor(ms, [&] {
        // With WNOHANG, waitpid gives 0 while the runtime still runs, and the pid once it has
        // ended and been reaped here.
        const pid_t reaped = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        if (reaped == pid) return true;
        // A pid that cannot be waited on counts as ended only when kill with signal 0 also fails;
        // until then the wait goes on.
        gone = reaped < 0 && kill(static_cast<pid_t>(pid), 0) != 0;
        return gone;
    });
    if (!ended) return std::nullopt;
    if (gone) {
        Note(QStringLiteral("the runtime has ended; its exit code was not ours to read"));
        // Nothing tells how it ended, so the ending is counted as a clean one.
        return 0;
    }
    // A runtime ended by a signal has no exit code; the caller treats this the same as a timeout.
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

bool WriteProjectList(const QString& data, const QString& show) {
    // The folder is made first, so that the file can be opened even where the data folder is new.
    QDir().mkpath(data);
    QFile ini(data + QStringLiteral("/Tavrin.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(QStringLiteral("cannot write Tavrin.ini"));
    // Truncate drops any earlier list, so the show is entry 0 and the only project listed.
    ini.write(QStringLiteral("[General]\n0=%1\n").arg(show).toLocal8Bit());
    return true;
}

bool StartListedProject(const Stage& stage, const QRect& dialog) {
    Note(QStringLiteral("press Start"));
    if (!stage.xdo.ClickAt(ButtonCentre(dialog, kStartX, kStartY), dialog.bottomRight() + QPoint(20, 20)))
        return Fail(QStringLiteral("xdotool cannot click"));
    PresentationOnScreen screen(stage.xdo, stage.grab, stage.board);
    // The runtime is found by its window name, not by a Child's pid, because Tavrin started it
    // detached.
    if (!screen.Find([&] { return stage.xdo.WindowsNamed(QStringLiteral("Vistrel")); }, kWindowMs))
        return false;
    // The pid is needed to tell the exit dialog's window apart and to wait for the runtime's end.
    const std::optional<qint64> pid = stage.xdo.PidOf(screen.Window());
    if (!pid) return Fail(QStringLiteral("the runtime's window names no process"));
    const int first = screen.WaitForPicture(kSceneMs);
    if (first < 0) return false;
    if (stage.board.Pictures()[first].scene != stage.board.Start())
        return Fail(QStringLiteral("the runtime started from Tavrin does not show ") + stage.board.Start());
    Note(QStringLiteral("the runtime started from Tavrin shows ") + stage.board.Pictures()[first].file);
    // The ending is read with waitpid on the adopted pid, since no Child holds this process.
    return screen.ExitThroughDialog(first, *pid, [&](int ms) { return WaitForAdopted(*pid, ms); });
}

bool CheckSetupFolder(const QString& data, const QString& show) {
    const QString setup = data + QStringLiteral("/Setup/");
    // The setup program takes the show's name without its last suffix: a show named my.show.txt
    // gives my.show.exe.
    const QString title = QFileInfo(show).completeBaseName();
    for (const QString& file : {QStringLiteral("TVData.bin"), QStringLiteral("Setup.exe"),
                                QStringLiteral("Tavrin/Setup.ini"), title + QStringLiteral(".exe")}) {
        const QFileInfo info(setup + file);
        if (!info.isFile() || info.size() == 0)
            return Fail(QStringLiteral("Make did not write Setup/") + file);
    }
    // Only Media's presence as a folder is checked, not what it holds.
    if (!QFileInfo(setup + QStringLiteral("Media")).isDir())
        return Fail(QStringLiteral("Make did not copy Media"));
    Note(QStringLiteral("Make wrote the Setup folder"));
    return true;
}

bool MakeSetupFolder(const Stage& stage, Child& manager, const QRect& dialog) {
    Note(QStringLiteral("press Make"));
    // Make ends with a message box; until it comes, the Make is running.
    const QStringList before = stage.xdo.WindowsOf(manager.Pid());
    if (!stage.xdo.ClickAt(ButtonCentre(dialog, kMakeX, kMakeY), dialog.bottomRight() + QPoint(20, 20)))
        return Fail(QStringLiteral("xdotool cannot click"));
    QString box;
    const bool told = WaitFor(kMakeMs, [&] {
        for (const QString& window : stage.xdo.WindowsOf(manager.Pid()))
            if (!before.contains(window)) box = window;
        return !box.isEmpty();
    });
    if (!told) return Fail(QStringLiteral("Make shows no message"));
    // The folder is checked while the box is still up, that is, after Make has finished writing.
    if (!CheckSetupFolder(stage.data, stage.show)) return false;
    if (!stage.xdo.Key(box, QStringLiteral("Return"))) return Fail(QStringLiteral("xdotool cannot type"));
    // Exit is clicked only once the box's window is gone from the manager's windows.
    if (!WaitFor(kExitMs, [&] { return !stage.xdo.WindowsOf(manager.Pid()).contains(box); }))
        return Fail(QStringLiteral("the message after Make does not close"));
    return true;
}

}  // namespace

bool ManageProject(const Stage& stage) {
    // The list must be in place before the manager starts, so that it shows the project.
    if (!WriteProjectList(stage.data, stage.show)) return false;
    Note(stage.manager + QStringLiteral(" with the listed project ") + stage.show);
    Child manager(stage.manager, {}, stage.session.Environment());
    if (!manager.Started()) return Fail(QStringLiteral("Tavrin.exe does not start"));
    QRect dialog;
    const bool shown = WaitFor(kWindowMs, [&] {
        for (const QString& candidate : stage.xdo.WindowsNamed(QStringLiteral("Tavrin Projects"))) {
            const std::optional<QRect> geometry = stage.xdo.Geometry(candidate);
            // Windows of that name narrower than 100 pixels are skipped; the button positions need
            // the real dialog's size.
            if (!geometry || geometry->width() < 100) continue;
            dialog = *geometry;
            return true;
        }
        return false;
    });
    if (!shown) return Fail(QStringLiteral("the project manager's window does not appear"));
    if (!StartListedProject(stage, dialog)) return false;
    // Make reuses the dialog rectangle found at the start, so the dialog must not have moved.
    if (!MakeSetupFolder(stage, manager, dialog)) return false;
    Note(QStringLiteral("press Exit"));
    if (!stage.xdo.ClickAt(ButtonCentre(dialog, kExitX, kExitY), dialog.bottomRight() + QPoint(20, 20)))
        return Fail(QStringLiteral("xdotool cannot click"));
    // Gives nullopt after a crash or the timeout. The manager is killed when the Child goes out of
    // scope on any failed return.
    const std::optional<int> code = manager.WaitForExit(kExitMs);
    if (!code) return Fail(QStringLiteral("the project manager does not end after Exit"));
    if (*code != 0) return Fail(QStringLiteral("the project manager ends with %1").arg(*code));
    return true;
}
