/*
 * Entry point that passes the raw arguments to the project manager and returns its result.
 */
#include "projects/manager/tavrin_app.h"

int main(int argc, char** argv) { return RunTavrin(argc, argv); }
