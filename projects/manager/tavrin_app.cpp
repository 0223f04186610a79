/*
 * Starts Tavrin either as a windowless Make or as the project manager window, unless a manager is
 * already running. Both paths first prepare the writable data folder they use.
 */
#include "projects/manager/tavrin_app.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "medialib/dialogs/message_box.h"
#include "platform/ipc/window_title.h"
#include "platform/system/user_folder.h"
#include "projects/make_command.h"
#include "projects/manager/tavrin_dlg.h"

namespace {

// The folders that the build makes in its program folder, made in the user's folder when the
// manager writes there.
std::filesystem::path PreparedDataFolder(const std::filesystem::path& programFolder) {
    // WritableFolder picks where the data goes. Setup/Tavrin is made because the Make needs it to
    // exist, and create_directories leaves existing folders as they are.
    const std::filesystem::path data = WritableFolder(programFolder);
    std::error_code ignored;  // Make reports a folder it cannot write into
    for (const char* folder : {"Setup/Tavrin", "Internet", "Scripts"})
        std::filesystem::create_directories(data / folder, ignored);
    return data;
}

}  // namespace

int RunTavrin(int argc, char** argv) {
    // Skips argv[0], so only the user's own arguments are tested for a Make.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (IsMakeCommand(arguments)) {
        // The application object must exist before applicationDirPath can report the program's
        // folder.
        QCoreApplication app(argc, argv);
        const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
        return RunMakeCommand(arguments, programFolder, std::cerr, PreparedDataFolder(programFolder));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    if (FindWindow(kManagerTitle)) {
        std::cerr << "Tavrin: the project manager is already running\n";
        return 0;
    }
    ScopedMessageDisplay messages(MessageBoxDisplay());
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    CTavrinDlg dialog(programFolder, PreparedDataFolder(programFolder));
    // A listener that cannot start is treated the same way as a manager that is already running.
    if (!dialog.ListenForCommands()) {
        std::cerr << "Tavrin: the project manager is already running\n";
        return 0;
    }
    // Only kExitScriptError passes through as the exit code; every other way of ending the dialog
    // returns 0.
    return dialog.exec() == kExitScriptError ? kExitScriptError : 0;
}
