#include "runtime/interpreter/run_error.h"

#include "runtime/document/runtime_strings.h"
#include "runtime/document/script_error.h"
#include "script/script_reader.h"

namespace {

// The reader reported the error and its report let it go on: abandon with the same words.
[[noreturn]] void Abandon(const CScriptReader& reader, const std::string& message) {
    const CToken* token = reader.Current();
    const int32_t position = token ? token->start : 0;
    auto [lineIndex, column] = reader.LineColumn(position);
    throw ScriptAbandoned(ScriptDiagnostic{position, lineIndex + 1, column, message});
}

}  // namespace

void RunError(CScriptReader& reader, int32_t stringId, const std::string& name) {
    ScriptError(reader, stringId, name);
    Abandon(reader, RuntimeString(stringId) + " " + name);
}

void ExpectOrAbandon(CScriptReader& reader, int32_t kind) {
    if (reader.Expect(kind)) return;
    Abandon(reader, "expected '" + reader.TokenKindName(kind) + "'");
}
