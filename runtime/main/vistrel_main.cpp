/*
 * Starts the runtime application and returns its Run result as the exit code.
 */
#include "runtime/app/vistrel_app.h"

int main(int argc, char** argv) {
    CVistrelApp app;
    return app.Run(argc, argv);
}
