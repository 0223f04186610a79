// The end-to-end test: the programs on an X server of their own, used the way a person uses them.
//   tavrin_e2e [PROGRAM_FOLDER [SHOW]]
// PROGRAM_FOLDER (or TAVRIN_E2E_PROGRAMS) holds Vistrel.dll and Tavrin.exe, by default this build's
// bin/; SHOW (or TAVRIN_E2E_SHOW) is a script, by default the sample show. With TAVRIN_E2E_KEEP set
// the temporary folder stays. Exit code 0 when every check passes, 77 when Xvfb or xdotool is
// missing, 1 otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include "tests/e2e/child_process.h"
#include "tests/e2e/e2e_stage.h"
#include "tests/e2e/private_copies.h"
#include "tests/e2e/report.h"

namespace {

constexpr int kSkipped = 77;
constexpr int kExportMs = 60000;

QString Setting(const QStringList& arguments, int index, const char* variable, const char* fallback) {
    if (arguments.size() > index) return arguments[index];
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

bool Run(const QString& xvfb, const QString& xdotool, const QString& programs, const QString& show) {
    for (const char* program : {"Vistrel.dll", "Tavrin.exe"})
        if (!QFileInfo(programs + u'/' + QLatin1String(program)).isExecutable())
            return Fail(QStringLiteral("%1 is not in %2").arg(QLatin1String(program), programs));
    if (!QFileInfo(show).isFile()) return Fail(QStringLiteral("no show at ") + show);

    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/tavrin-e2e-XXXXXX"));
    if (!temp.isValid()) return Fail(QStringLiteral("cannot make a temporary folder"));
    if (qEnvironmentVariableIsSet("TAVRIN_E2E_KEEP")) {
        temp.setAutoRemove(false);
        Note(QStringLiteral("the temporary folder stays: ") + temp.path());
    }
    const QString privatePrograms = temp.filePath(QStringLiteral("programs"));
    const QString showFolder = temp.filePath(QStringLiteral("show"));
    const QString privateShow = showFolder + u'/' + QFileInfo(show).fileName();
    if (!CopyFolder(programs, privatePrograms) || !CopyFolder(QFileInfo(show).absolutePath(), showFolder) ||
        !MakeSeriesAlike(showFolder))
        return false;

    XSession session;
    if (!session.Start(xvfb, temp.path())) return false;
    const QString exportFolder = temp.filePath(QStringLiteral("export"));
    const ToolResult exported = RunTool(privatePrograms + QStringLiteral("/Vistrel.dll"),
                                        {QStringLiteral("--export"), exportFolder, privateShow},
                                        session.HeadlessEnvironment(), kExportMs);
    if (!exported.finished || exported.exitCode != 0)
        return Fail(QStringLiteral("the export fails: ") + exported.err);
    const std::optional<ShownStoryboard> board = ShownStoryboard::Load(exportFolder);
    if (!board) return false;

    ScreenGrab grab;
    if (!grab.Connect(session.Display()))
        return Fail(QStringLiteral("cannot read the screen of ") + session.Display());
    const Xdo xdo(xdotool, session.Environment());
    const Stage stage{privatePrograms, privateShow, session, grab, xdo, *board};
    return PlayShow(stage) && ManageProject(stage);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        Note(QStringLiteral("SKIPPED: Xvfb or xdotool is not installed"));
        return kSkipped;
    }
    const QStringList arguments = QCoreApplication::arguments();
    const QString programs = Setting(arguments, 1, "TAVRIN_E2E_PROGRAMS", TAVRIN_BIN_DIR);
    const QString show = Setting(arguments, 2, "TAVRIN_E2E_SHOW", TAVRIN_SAMPLE_SHOW);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });
    AdoptOrphans();
    const bool passed = Run(xvfb, xdotool, QDir(programs).absolutePath(), QFileInfo(show).absoluteFilePath());
    // Everything Run started has ended with it; a program started by one of them may remain.
    EndOrphans();
    Note(passed        ? QStringLiteral("passed")
         : interrupted ? QStringLiteral("interrupted")
                       : QStringLiteral("failed"));
    return passed ? 0 : 1;
}
