#pragma once

#include <QString>

#include "tests/e2e/screen_grab.h"
#include "tests/e2e/shown_storyboard.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/xdo.h"

// What every part of the test works with: the program folder, the show, the X server and the
// export the screen is compared with.
struct Stage {
    QString programs;  // a private copy of a build's program folder, or an installed one
    QString data;      // where the programs write: the copy itself, or the user's folder beside an install
    QString runtime;   // what starts Vistrel.dll: the program itself, or its link in an install's bin/
    QString manager;   // the same for Tavrin.exe
    QString show;      // a private copy of the show's script, or the one in the installed folder
    const XSession& session;
    const ScreenGrab& grab;
    const Xdo& xdo;
    const ShownStoryboard& board;
};

// Vistrel on the show: its window, every scene reached with clicks and compared with the export,
// the roll-over, the exit dialog and the exit code.
bool PlayShow(const Stage& stage);

// Tavrin with the show as its listed project: Start brings up the runtime on it, Make writes the
// Setup folder, Exit ends the program with 0.
bool ManageProject(const Stage& stage);
