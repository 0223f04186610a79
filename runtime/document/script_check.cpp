#include "runtime/document/script_check.h"

#include "runtime/document/vistrel_doc.h"

ScriptCheck CheckScriptFile(const std::string& path) {
    CVistrelDoc doc;
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    const bool opened = doc.Reader().OpenScriptOrCompiledData(path);
    doc.compiledData_ = doc.Reader().IsCompiledData();
    if (!opened) {
        return {ScriptCheck::Status::Unreadable,
                doc.compiledData_ ? "not a valid compiled data file: " + path : "cannot read " + path};
    }
    doc.ParseScript();
    if (report.HasError()) return {ScriptCheck::Status::ScriptError, report.errors.front().Text()};
    return {};
}
