#include "runtime/document/script_error.h"

#include <QCoreApplication>

#include "platform/message/message_display.h"
#include "runtime/document/runtime_strings.h"
#include "script/script_reader.h"

ErrorReport::Outcome RuntimeErrorReport::Report(const ScriptDiagnostic& diagnostic) {
    ShowMessage("Syntax error", diagnostic.Text());
    // The program ends when control returns to the event loop, also when the error comes from an
    // action whose handler swallows the abandonment.
    QCoreApplication::exit(kExitScriptError);
    return Outcome::Abandon;
}

void ScriptError(CScriptReader& reader, int32_t stringId, const std::string& name) {
    const CToken* token = reader.Current();
    reader.ReportError(token ? token->start : 0, RuntimeString(stringId) + " " + name);
}
