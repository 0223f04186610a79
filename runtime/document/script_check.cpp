/*
 * Loads a file into a throwaway document whose report records errors, so the first error comes
 * back as text instead of a message and an exit.
 */
#include "runtime/document/script_check.h"

#include "runtime/document/vistrel_doc.h"

ScriptCheck CheckScriptFile(const std::string& path) {
    CVistrelDoc doc;
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    if (!doc.Reader().OpenScriptOrCompiledData(path)) {
        const FileReadResult read = doc.Reader().OpenResult();
        // A failed open whose read result is still Ok means the bytes were read but are not valid
        // compiled data.
        return {ScriptCheck::Status::Unreadable,
                read != FileReadResult::Ok ? "cannot read " + path + ": " + std::string(FileReadMessage(read))
                                           : "not a valid compiled data file: " + path};
    }
    // Set before parsing because the header's MEDIA value is ignored for compiled data.
    doc.compiledData_ = doc.Reader().IsCompiledData();
    doc.ParseScript();
    if (report.HasError()) return {ScriptCheck::Status::ScriptError, report.errors.front().Text()};
    return {};
}
