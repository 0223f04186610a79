// TavrinEd, the script editor: opens the script named on its command line, or starts the wizard.

#include "editor/app/editor_window.h"
#include "editor/app/object_commands.h"
#include "editor/app/script_navigation.h"
#include "platform/shell/command_line.h"
#include "platform/system/user_folder.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("TavrinEd"));
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    EditorWindow window(programFolder, WritableFolder(programFolder));
    RegisterObjectDialogs(window);
    RegisterNavigation(window);
    window.ShowAsStored();
    // The whole text after the program name is the path, as the project manager passes it.
    const std::string path = CommandLineTakenWhole(argc, argv);
    if (!path.empty()) {
        window.OpenScript(path);
    } else {
        window.NewScript();
    }
    return app.exec();
}
