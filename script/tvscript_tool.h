#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "script/script_finding.h"

// A whole-script check (the runtime's loader, which this layer cannot link): given the path, it
// prints any error on err and returns the exit code.
using TvscriptCheck = std::function<int(const std::string& path, std::ostream& err)>;

// The full check of "check --all": every finding of the runtime's load and of the command
// section, or nothing (after a message on err) when the file cannot be read.
using TvscriptCheckAll =
    std::function<std::optional<std::vector<ScriptFinding>>(const std::string& path, std::ostream& err)>;

// The tvscript command: tokens, compile, check and format. Returns the process exit code: 0 on
// success, 101 after a script error, 2 for usage and file errors. "check" uses the given check,
// or reports lexical errors only without one; "check --all" uses checkAll, or the lexical
// findings only without one.
int RunTvscript(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const TvscriptCheck& check = {}, const TvscriptCheckAll& checkAll = {});
