#pragma once

// "Check Script": the runtime's own load of a script's header, LEARN section and scene markers,
// run on the text being edited. Every error the reader reports is kept, in order.

#include "script/error_report.h"

#include <string_view>
#include <vector>

std::vector<ScriptDiagnostic> CheckScriptText(std::string_view text);
