// The end-to-end test: the programs on an X server of their own, used the way a person uses them.
//   tavrin_e2e [PROGRAM_FOLDER [SHOW]]
//   tavrin_e2e --series-alike FOLDER
// PROGRAM_FOLDER (or TAVRIN_E2E_PROGRAMS) holds Vistrel.dll and Tavrin.exe, by default this build's
// bin/; SHOW (or TAVRIN_E2E_SHOW) is a script, by default the sample show. A build's folder and the
// show are copied, and the copies used. An installed folder (PREFIX/lib/tavrin, with its marker
// file) is used where it lies, with its show when the show is inside it: it is made read-only for
// the run and must be unchanged after it, the programs writing into the private XDG data folder
// instead, and the runtime and the manager are started through their links in PREFIX/bin. Its
// show's random series must be alike already: --series-alike makes them so, once, after the
// install. With TAVRIN_E2E_KEEP set the temporary folder stays. Exit code 0 when every check
// passes, 77 when Xvfb or xdotool is missing, 1 otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include "platform/system/user_folder.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/e2e_stage.h"
#include "tests/e2e/private_copies.h"
#include "tests/e2e/protected_folder.h"
#include "tests/e2e/report.h"

namespace {

constexpr int kSkipped = 77;
constexpr int kExportMs = 60000;

QString Setting(const QStringList& arguments, int index, const char* variable, const char* fallback) {
    if (arguments.size() > index) return arguments[index];
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

bool IsInstalled(const QString& programs) {
    return QFileInfo::exists(programs + u'/' + QLatin1String(kInstalledMarkerName));
}

// The program, or its link in the install's bin/ when there is one, so that the links are used too.
QString Launcher(const QString& programs, bool installed, const QString& program, const QString& link) {
    const QString linked = QDir::cleanPath(programs + QStringLiteral("/../../bin/") + link);
    if (installed && QFileInfo(linked).isSymLink() && QFileInfo(linked).isExecutable()) return linked;
    return programs + u'/' + program;
}

bool IsInside(const QString& path, const QString& folder) {
    return QFileInfo(path).canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + u'/');
}

bool Run(const QString& xvfb, const QString& xdotool, const QString& folder, const QString& show) {
    for (const char* program : {"Vistrel.dll", "Tavrin.exe"})
        if (!QFileInfo(folder + u'/' + QLatin1String(program)).isExecutable())
            return Fail(QStringLiteral("%1 is not in %2").arg(QLatin1String(program), folder));
    if (!QFileInfo(show).isFile()) return Fail(QStringLiteral("no show at ") + show);

    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/tavrin-e2e-XXXXXX"));
    if (!temp.isValid()) return Fail(QStringLiteral("cannot make a temporary folder"));
    if (qEnvironmentVariableIsSet("TAVRIN_E2E_KEEP")) {
        temp.setAutoRemove(false);
        Note(QStringLiteral("the temporary folder stays: ") + temp.path());
    }
    const bool installed = IsInstalled(folder);
    QString programs = folder;
    QString runShow = show;
    if (!installed) {
        programs = temp.filePath(QStringLiteral("programs"));
        if (!CopyFolder(folder, programs)) return false;
    }
    if (!installed || !IsInside(show, folder)) {
        const QString showFolder = temp.filePath(QStringLiteral("show"));
        runShow = showFolder + u'/' + QFileInfo(show).fileName();
        if (!CopyFolder(QFileInfo(show).absolutePath(), showFolder) || !MakeSeriesAlike(showFolder))
            return false;
    }
    std::optional<ProtectedFolder> protection;
    if (installed) {
        Note(QStringLiteral("the installed folder ") + programs +
             QStringLiteral(" is read-only for the run"));
        protection.emplace(programs);
    }

    XSession session;
    if (!session.Start(xvfb, temp.path())) return false;
    const QString data =
        installed ? session.Environment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/tavrin")
                  : programs;
    const QString exportFolder = temp.filePath(QStringLiteral("export"));
    const ToolResult exported = RunTool(programs + QStringLiteral("/Vistrel.dll"),
                                        {QStringLiteral("--export"), exportFolder, runShow},
                                        session.HeadlessEnvironment(), kExportMs);
    if (!exported.finished || exported.exitCode != 0)
        return Fail(QStringLiteral("the export fails: ") + exported.err);
    const std::optional<ShownStoryboard> board = ShownStoryboard::Load(exportFolder);
    if (!board) return false;

    ScreenGrab grab;
    if (!grab.Connect(session.Display()))
        return Fail(QStringLiteral("cannot read the screen of ") + session.Display());
    const Xdo xdo(xdotool, session.Environment());
    const Stage stage{programs,
                      data,
                      Launcher(programs, installed, QStringLiteral("Vistrel.dll"), QStringLiteral("vistrel")),
                      Launcher(programs, installed, QStringLiteral("Tavrin.exe"), QStringLiteral("tavrin")),
                      runShow,
                      session,
                      grab,
                      xdo,
                      *board};
    const bool passed = PlayShow(stage) && ManageProject(stage);
    return (!protection || protection->Unchanged()) && passed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--series-alike"))
        return MakeSeriesAlike(arguments[2]) ? 0 : 1;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        Note(QStringLiteral("SKIPPED: Xvfb or xdotool is not installed"));
        return kSkipped;
    }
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
