#pragma once

// The launchers show no window, so they must also run where no display can be reached (a
// terminal session, a stale DISPLAY). Unless a platform was chosen already, this lets Qt fall
// back to its offscreen platform when the desktop's cannot connect. Call before the application
// object is made.
void AllowStartWithoutDisplay();
