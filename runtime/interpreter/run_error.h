#pragma once

#include <cstdint>
#include <string>

class CScriptReader;

// A script error met while a scene runs: the text of the string id, a blank and the name, through
// the reader's error report. The run is abandoned (ScriptAbandoned) whatever the report answered,
// since nothing after a broken command can be read.
[[noreturn]] void RunError(CScriptReader& reader, int32_t stringId, const std::string& name);

// Expect on the reader; a token of another kind abandons the run after the reader's report.
void ExpectOrAbandon(CScriptReader& reader, int32_t kind);
