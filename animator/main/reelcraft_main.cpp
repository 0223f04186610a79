/*
 * Starts the Qt application, creates the main window from the program folder and a writable
 * folder, and runs the event loop until it closes. A message-box display is installed for the
 * whole run, and any command-line text is handed to the window as one file to open before it is
 * shown.
 */
#include <QApplication>
#include <QStringList>

#include <filesystem>

#include "animator/window/reelcraft_frame.h"
#include "medialib/dialogs/message_box.h"
#include "platform/message/message_display.h"
#include "platform/system/user_folder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelcraft"));
    // Declared before the frame, so it is destroyed after it.
    ScopedMessageDisplay messages(MessageBoxDisplay());
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    CReelcraftFrame frame(programFolder, WritableFolder(programFolder));
    // The whole text after the program name is the path of a project or settings file.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty()) frame.OpenCommandLineFile(arguments.join(QLatin1Char(' ')).toStdString());
    frame.show();
    return app.exec();
}
