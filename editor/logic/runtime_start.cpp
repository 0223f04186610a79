/*
 * Maps the platform's failed start result to a message; any code other than the three named
 * constants reports a missing path.
 */
#include "editor/logic/runtime_start.h"

#include "platform/shell/program_start.h"

std::string RuntimeStartError(int code) {
    switch (code) {
    case kStartOutOfResources: return "The system is out of memory or resources";
    case kStartFileNotFound: return "The specified file was not found.";
    case kStartBadFormat: return "Tavrin runtime not found. Please reinstall Multimedia Tavrin.";
    default: return "The specified path does not exist";
    }
}
