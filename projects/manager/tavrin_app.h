#pragma once

// The program Tavrin: "--make SCRIPT [--internet]" runs the Make without a window; any other
// command line opens the project manager, unless one is already running for this user (the
// editor must find exactly one window "Tavrin Projects"). Returns the exit code: 101 after a
// script error in a Make.
int RunTavrin(int argc, char** argv);
