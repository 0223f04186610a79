/*
 * Entry point of the tvscript tool. It passes every argument after the program name to RunTvscript
 * along with the standard streams and two checkers. One checker loads the script with the
 * runtime's grammar, and the other collects every problem it finds.
 */
#include <iostream>

#include "runtime/document/script_check.h"
#include "runtime/document/script_findings.h"
#include "script/tvscript_tool.h"

namespace {

// "tvscript check" loads with the runtime's grammar, as "Vistrel.dll --check" does.
int CheckWithGrammar(const std::string& path, std::ostream& err) {
    // The exit code is 0 when the script loads, 101 for a script error and 2 when the file cannot
    // be read.
    ScriptCheck result = CheckScriptFile(path);
    switch (result.status) {
    case ScriptCheck::Status::Loaded: return 0;
    case ScriptCheck::Status::ScriptError: err << result.message << "\n"; return 101;
    case ScriptCheck::Status::Unreadable: err << "tvscript: " << result.message << "\n"; return 2;
    }
    // This is reached only for a status outside the enumeration.
    return 2;
}

std::optional<std::vector<ScriptFinding>> CheckAll(const std::string& path, std::ostream& err) {
    std::string unreadable;
    auto findings = FindScriptProblems(path, &unreadable);
    // A null result means the file could not be read; the reason is written to err and the null
    // result is passed on.
    if (!findings) err << "tvscript: " << unreadable << "\n";
    return findings;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return RunTvscript(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                       CheckWithGrammar, CheckAll);
}
