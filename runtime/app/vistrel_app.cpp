#include "runtime/app/vistrel_app.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <optional>

#include "medialib/buttons/program_strings.h"
#include "medialib/dialogs/message_box.h"
#include "medialib/images/number_util.h"
#include "platform/message/message_display.h"
#include "runtime/app/headless_export.h"
#include "runtime/app/vistrel_start.h"
#include "runtime/document/runtime_strings.h"
#include "runtime/media/browser_environment.h"
#include "runtime/view/presentation_window.h"
#include "runtime/view/vistrel_view.h"

CVistrelApp::CVistrelApp() = default;

CVistrelApp::~CVistrelApp() = default;

int CVistrelApp::Run(int argc, char** argv) {
    VistrelArguments arguments = ParseVistrelArguments(std::vector<std::string>(argv + 1, argv + argc));
    // The check needs no display at all.
    if (arguments.check) return RunCheckMode(arguments.path, std::cerr);
    if (!arguments.exportDir.empty()) return RunExportMode(arguments, argc, argv);
    // A random picture differs from run to run; the export keeps its fixed seed.
    SeedRandom();

    // --- Media objects: the browser's environment before the application, and the maker ---
    PrepareBrowserEnvironment();
    doc_.SetMediaMaker(&mediaMaker_);

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Northvale");
    QCoreApplication::setApplicationName("Vistrel");
    doc_.SetProgramFolder(QCoreApplication::applicationDirPath().toStdString() + "/");
    // Without a display nobody could press OK, so headless runs keep writing messages to
    // standard error.
    const QString platform = QGuiApplication::platformName();
    std::optional<ScopedMessageDisplay> messageBox;
    if (platform != "offscreen" && platform != "minimal") messageBox.emplace(MessageBoxDisplay());
    // The runtime's string table reaches its buttons' captions (their c key).
    const ScopedProgramStrings strings([](int id) -> std::optional<std::string> {
        std::string text = RuntimeString(id);
        if (text.empty()) return std::nullopt;
        return text;
    });
    const int code = InitInstance(arguments.path) ? QApplication::exec() : kExitScriptError;
    // Widgets must go before the application object does.
    doc_.SetWindowPlacer(nullptr);
    window_.reset();
    return code;
}

int CVistrelApp::RunExportMode(const VistrelArguments& arguments, int argc, char** argv) {
    // No window and no sound device, even where there is a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAVRIN_AUDIO_SINK", "fake");
    QGuiApplication application(argc, argv);
    const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/";
    return RunExport(arguments.exportDir, arguments.path, folder, std::cerr);
}

bool CVistrelApp::InitInstance(const std::string& path) {
    if (path.empty()) {
        ShowMessage("Vistrel",
                    "No presentation was given: start Vistrel with the path of a script "
                    "or of TVData.bin.");
        return false;
    }
    doc_.Reader().SetErrorReport(&report_);
    // The first phase only remembers the path; the start timer reads it.
    if (!doc_.OnOpenDocument(path)) return false;

    // The view's interpreter must host the objects that the load creates.
    window_ = std::make_unique<PresentationWindow>(doc_);
    doc_.SetWindowPlacer(window_.get());
    window_->show();
    QTimer::singleShot(1, window_.get(), [this] { OnStartTimer(); });
    return true;
}

void CVistrelApp::OnStartTimer() {
    const std::string path = doc_.StartPath();
    try {
        if (!doc_.OnOpenDocument(path)) {
            const FileReadResult read = doc_.Reader().OpenResult();
            ShowMessage(
                "Vistrel",
                "The presentation cannot be read: " + path +
                    (read != FileReadResult::Ok ? " (" + std::string(FileReadMessage(read)) + ")" : ""));
            QCoreApplication::exit(kExitScriptError);
            return;
        }
    } catch (const ScriptAbandoned&) {
        // The report has shown the error; nothing of the partly loaded document is used.
        QCoreApplication::exit(kExitScriptError);
        return;
    }
    window_->View()->BeginPresentation();
}
