#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <memory>

#include "tests/e2e/child_process.h"

// An X server of our own (Xvfb on a free display, no window manager) and the environment the
// programs run in: that display, the xcb platform, a fake sound output, and HOME and the XDG
// folders inside the test's temporary folder, so that nothing of the user's is read or written.
class XSession {
public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    // REQUIRES: root exists. False, with the reason reported, when the server does not come up.
    bool Start(const QString& xvfb, const QString& root);

    const QString& Display() const { return display_; }
    // For programs on the display.
    QProcessEnvironment Environment() const { return environment_; }
    // For programs without a window (the export): the same folders, the offscreen platform.
    QProcessEnvironment HeadlessEnvironment() const;

private:
    std::unique_ptr<Child> server_;
    QString display_;
    QProcessEnvironment environment_;
};

// The private folders alone, for work done before the server starts.
QProcessEnvironment PrivateEnvironment(const QString& root);
