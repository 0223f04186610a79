#pragma once

// The tvscript tool run in process, its output and error text kept.

#include <sstream>
#include <string>
#include <vector>

#include "script/tvscript_tool.h"

struct ToolRun {
    int code;
    std::string out, err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunTvscript(args, out, err);
    return {code, out.str(), err.str()};
}
