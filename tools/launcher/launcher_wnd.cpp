/*
 * Runs the launcher once through a Qt timer. The constructor arms the timer. When it fires,
 * timerEvent stops it, builds the command from the running executable's folder and the variant,
 * starts the program and leaves the event loop with the launcher exit code.
 */
#include "tools/launcher/launcher_wnd.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include "platform/shell/program_start.h"

CLauncherWnd::CLauncherWnd(LauncherVariant variant) : variant_(variant) {
    setWindowTitle(QStringLiteral("NV Launcher"));
    startTimer_ = startTimer(kStartTimerMs);
}

void CLauncherWnd::timerEvent(QTimerEvent* event) {
    // Any other timer is passed on to QWidget.
    if (event->timerId() != startTimer_) {
        QWidget::timerEvent(event);
        return;
    }
    // The timer is killed and cleared first, so the program is started only once.
    killTimer(startTimer_);
    startTimer_ = 0;
    const std::string folder = ProgramFolderOf(QCoreApplication::applicationFilePath().toStdString());
    command_ = LauncherCommandOf(variant_, folder);
    // A program that cannot be started is not reported: the launcher ends the same way.
    StartProgram(command_.program, command_.arguments);
    QCoreApplication::exit(kLauncherExitCode);
}
