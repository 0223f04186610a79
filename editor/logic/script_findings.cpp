/*
 * Parses the text with a fresh runtime document whose reader records errors from before opening,
 * and returns those errors.
 */
#include "editor/logic/script_findings.h"

#include "runtime/document/vistrel_doc.h"

std::vector<ScriptDiagnostic> CheckScriptText(std::string_view text) {
    CVistrelDoc doc;
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    doc.Reader().OpenScriptText(text);
    doc.ParseScript();
    return report.errors;
}
