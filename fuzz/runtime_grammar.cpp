// The grammar over arbitrary scripts with a recording report; then the layout write-back on every
// object, and the rewritten text, which must scan back to the same tokens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/message/message_display.h"
#include "runtime/document/vistrel_doc.h"
#include "script/script_rewrite.h"

namespace {

// The sequences match only with equal counts and, at each position, equal kind, value and text.
bool SameTokens(const CCursorArray<CToken>& a, const CCursorArray<CToken>& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t i = 0; i < a.Count(); ++i) {
        if (a[i].kind != b[i].kind || a[i].value != b[i].value || a[i].text != b[i].text) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Being static, the silent display is installed once and serves every run of the process.
    static const ScopedMessageDisplay quiet([](const std::string&, const std::string&) {});

    CVistrelDoc doc;
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    doc.Reader().OpenScriptText(std::string_view(reinterpret_cast<const char*>(data), size));
    // The flag is read before parsing and the layout write-back, so only the report's state after
    // opening the text decides whether the round trip runs.
    const bool lexicalError = report.HasError();
    doc.ParseScript();
    for (const auto& object : doc.Objects()) {
        // Both directions of the layout write-back run on every object, even when reading the text
        // reported errors.
        object->SyncLayout(doc.Reader(), false);
        object->SyncLayout(doc.Reader(), true);
    }
    // Only text read without errors goes on to the rewrite check.
    if (lexicalError) return 0;

    const std::string text = RewriteText(doc.Reader().Tokens());
    CScriptReader again;
    RecordingErrorReport againReport;
    again.SetErrorReport(&againReport);
    again.OpenScriptText(text);
    // The rewritten text must read without errors and give the same token sequence; otherwise the
    // process aborts, so the fuzzer keeps the input.
    if (againReport.HasError() || !SameTokens(doc.Reader().Tokens(), again.Tokens())) std::abort();
    return 0;
}
