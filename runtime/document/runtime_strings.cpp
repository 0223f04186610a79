/*
 * Maps the string-table ids declared in runtime_strings.h to their English message text; any other
 * id, 0 included, gives an empty string.
 */
#include "runtime/document/runtime_strings.h"

std::string RuntimeString(int32_t id) {
    switch (id) {
    case kStringSocketsFailed: return "Windows sockets initialization failed.";
    case kStringResourceMissing: return "Could not find the following resource:";
    case kStringObjectNotFound: return "Object not found:";
    case kStringNotAnimation: return "Not a valid animation object:";
    case kStringSceneMarkerMissing: return "Scene has no SCENE marker in the DO section:";
    default: return {};
    }
}
