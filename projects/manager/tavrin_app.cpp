#include "projects/manager/tavrin_app.h"

#include <QApplication>

#include <iostream>

#include "medialib/dialogs/message_box.h"
#include "platform/ipc/window_title.h"
#include "projects/make_command.h"
#include "projects/manager/tavrin_dlg.h"

int RunTavrin(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (IsMakeCommand(arguments)) {
        QCoreApplication app(argc, argv);
        return RunMakeCommand(arguments, QCoreApplication::applicationDirPath().toStdString(), std::cerr);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    if (FindWindow(kManagerTitle)) {
        std::cerr << "Tavrin: the project manager is already running\n";
        return 0;
    }
    ScopedMessageDisplay messages(MessageBoxDisplay());
    CTavrinDlg dialog(QCoreApplication::applicationDirPath().toStdString());
    if (!dialog.ListenForCommands()) {
        std::cerr << "Tavrin: the project manager is already running\n";
        return 0;
    }
    return dialog.exec() == kExitScriptError ? kExitScriptError : 0;
}
