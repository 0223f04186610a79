/*
 * Entry point that passes the raw arguments to the installer and returns its exit code.
 */
#include "projects/installer/installer_app.h"

int main(int argc, char** argv) { return RunInstaller(argc, argv); }
