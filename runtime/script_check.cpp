/*
 * Checks a script file by parsing it into a throwaway document that records errors instead of
 * showing them, and returns the first error found.
 */
#include "runtime/script_check.h"

#include "runtime/vistrel_doc.h"
#include "script/tvscript_tool.h"

ScriptCheck CheckScriptFile(const std::string& path) {
    CVistrelDoc doc;
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    doc.compiledData_ = IsCompiledDataFile(path);
    if (!doc.Reader().OpenScript(path, doc.compiledData_)) {
        const FileReadResult read = doc.Reader().OpenResult();
        // A file that was read yet still failed to open was rejected by the compiled data check.
        return {ScriptCheck::Status::Unreadable,
                read != FileReadResult::Ok ? "cannot read " + path + ": " + std::string(FileReadMessage(read))
                                           : "not a valid compiled data file: " + path};
    }
    doc.ParseScript();
    if (report.HasError()) return {ScriptCheck::Status::ScriptError, report.errors.front().Text()};
    return {};
}
