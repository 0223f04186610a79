#pragma once

// The program Setup.exe (built as Tavrin.lom): installs the Setup folder it sits in for the
// current user, after showing what it will do and asking. Command lines:
//   Setup.exe                       ask, then install (or, when installed, offer to uninstall)
//   Setup.exe --yes                 install without asking
//   Setup.exe --uninstall [--yes]   remove the installed presentation
// Returns 0, or 1 after a failure (told in a message) or when the user declined.
int RunInstaller(int argc, char** argv);
