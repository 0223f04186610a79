/*
 * Sorts the runtime's arguments into a check, an export or a plain start, and runs the headless
 * check, turning its result into an exit code.
 */
#include "runtime/app/vistrel_start.h"

#include "platform/shell/command_line.h"
#include "runtime/document/script_check.h"
#include "runtime/document/script_error.h"

VistrelArguments ParseVistrelArguments(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == "--check") {
        return {true, CommandLineTakenWhole({arguments.begin() + 1, arguments.end()}), ""};
    }
    // The folder must follow --export, so "--export" alone falls through to the last line and
    // becomes the path itself.
    if (arguments.size() >= 2 && arguments.front() == "--export") {
        return {false, CommandLineTakenWhole({arguments.begin() + 2, arguments.end()}), arguments[1]};
    }
    return {false, CommandLineTakenWhole(arguments), ""};
}

int RunCheckMode(const std::string& path, std::ostream& err) {
    if (path.empty()) {
        err << "Vistrel: usage: Vistrel.dll --check SCRIPT\n";
        return kExitScriptError;
    }
    ScriptCheck result = CheckScriptFile(path);
    switch (result.status) {
    case ScriptCheck::Status::Loaded: return 0;
    // A script error is printed as it comes and an unreadable file gets the program's prefix; both
    // end with kExitScriptError.
    case ScriptCheck::Status::ScriptError: err << result.message << "\n"; return kExitScriptError;
    case ScriptCheck::Status::Unreadable:
        err << "Vistrel: " << result.message << "\n";
        return kExitScriptError;
    }
    return kExitScriptError;
}
