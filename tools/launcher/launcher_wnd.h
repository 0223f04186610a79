#pragma once

#include <QWidget>

#include "tools/launcher/launch_command.h"

// The launcher's hidden main window titled "NV Launcher". Its 10 ms timer runs the variant's
// program from the program's own folder and ends the program with exit code 10.
class CLauncherWnd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStartTimerMs = 10;

    explicit CLauncherWnd(LauncherVariant variant);

    // The command of the last run, for the record; empty before the timer fired.
    const LauncherCommand& command() const { return command_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    LauncherVariant variant_;
    int startTimer_ = 0;
    LauncherCommand command_;
};
