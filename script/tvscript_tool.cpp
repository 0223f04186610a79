/*
 * Implements the tvscript command. RunTvscript matches the argument list to one subcommand and
 * hands it to ListTokens, Format, CheckAll or Load, turning each outcome into exit code 0, 101 for
 * a script error or 2 for a usage or file error. Load opens a script or compiled file with a
 * RecordingErrorReport attached and prints the first recorded error, so every path through it
 * stops at the first scan error. Checks passed in by the caller replace the lexical-only checks
 * for "check" and "check --all" when they are given.
 */
#include "script/tvscript_tool.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include "base/atomic_write.h"
#include "base/file_read.h"
#include "script/compiled_data.h"
#include "script/owner_text.h"
#include "script/script_reader.h"
#include "script/script_rewrite.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitScriptError = 101;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: tvscript tokens FILE          list the tokens of a script or TVData.bin (Debug.txt form)\n"
    "       tvscript compile SCRIPT OUT   write the compiled data file TVData.bin\n"
    "       tvscript check SCRIPT         report the first error as 'line.column message'\n"
    "       tvscript check --all [--json] SCRIPT\n"
    "                                     report every problem as 'FILE:LINE:COLUMN: error|warning: text'\n"
    "       tvscript format SCRIPT [-o OUT]  rewrite the script in the standard layout (in place, or to "
    "OUT)\n";

// Opens a script or compiled file; prints the first script error and returns its exit code.
int Load(CScriptReader& reader, RecordingErrorReport& report, const std::string& path, std::ostream& err) {
    reader.SetErrorReport(&report);
    // A failed open with an Ok read result means the bytes were read but were not valid compiled
    // data; any other result is a read failure that FileReadMessage describes.
    if (!reader.OpenScriptOrCompiledData(path)) {
        if (reader.OpenResult() != FileReadResult::Ok) {
            err << "tvscript: cannot read " << path << ": " << FileReadMessage(reader.OpenResult()) << "\n";
        } else {
            err << "tvscript: not a valid compiled data file: " << path << "\n";
        }
        return kExitUsage;
    }
    // The file opened but scanning recorded errors: only the first is printed, and the caller gets
    // 101.
    if (report.HasError()) {
        err << report.errors.front().Text() << "\n";
        return kExitScriptError;
    }
    return kExitOk;
}

// "check --all [--json] SCRIPT", the two options in any order.
struct CheckAllArgs {
    bool json = false;
    std::string path;
};

std::optional<CheckAllArgs> ParseCheckAll(const std::vector<std::string>& args) {
    // Three or four arguments: "check", one or two options, then the path last. The loop covers
    // everything between "check" and the path, each option may appear once and --all is required,
    // so "check --json --all x" parses while "check --json x" and "check --all --all x" do not and
    // end as usage errors.
    if (args.size() < 3 || args.size() > 4 || args[0] != "check") return std::nullopt;
    bool all = false;
    CheckAllArgs parsed;
    for (size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--all" && !all) {
            all = true;
        } else if (args[i] == "--json" && !parsed.json) {
            parsed.json = true;
        } else {
            return std::nullopt;
        }
    }
    if (!all) return std::nullopt;
    parsed.path = args.back();
    return parsed;
}

// Without the runtime's grammar only the scanner's errors can be found.
std::optional<std::vector<ScriptFinding>> LexicalFindings(const std::string& path, std::ostream& err) {
    CScriptReader reader;
    RecordingErrorReport report;
    // Only a file failure aborts; after a script error, which Load also prints on err, every
    // recorded error still becomes a finding.
    if (Load(reader, report, path, err) == kExitUsage) return std::nullopt;
    std::vector<ScriptFinding> findings;
    for (const ScriptDiagnostic& d : report.errors)
        findings.push_back({d.line, d.column, ScriptFinding::Severity::Error, d.message});
    return findings;
}

int CheckAll(const CheckAllArgs& args, std::ostream& out, std::ostream& err,
             const TvscriptCheckAll& checkAll) {
    auto findings = checkAll ? checkAll(args.path, err) : LexicalFindings(args.path, err);
    if (!findings) return kExitUsage;
    if (args.json) {
        WriteFindingsJson(args.path, *findings, out);
    } else {
        WriteFindingsText(args.path, *findings, out);
    }
    // Any error finding gives 101; findings that are all warnings still give 0.
    for (const ScriptFinding& f : *findings) {
        if (f.severity == ScriptFinding::Severity::Error) return kExitScriptError;
    }
    return kExitOk;
}

// "format SCRIPT [-o OUT]": the rewrite of the token list, in place (atomically) or to OUT.
int Format(const std::vector<std::string>& args, std::ostream& err) {
    CScriptReader reader;
    RecordingErrorReport report;
    // A script with a scan error returns 101 here, so a broken script is never rewritten or
    // written to OUT.
    const int code = Load(reader, report, args[1], err);
    if (code != kExitOk) return code;
    // Two arguments mean a rewrite in place; otherwise the argument checks in RunTvscript
    // guarantee "-o OUT" with OUT at index 3.
    if (args.size() == 2) {
        // The compiled file is never replaced by text; the rewrite refuses it.
        if (reader.IsCompiledData()) {
            err << "tvscript: " << args[1] << " is compiled data; give -o OUT to write its script text\n";
            return kExitUsage;
        }
        // A failed in-place rewrite is reported as leaving the file unchanged, and exits with 2.
        if (!reader.RewriteScript()) {
            err << "tvscript: cannot write " << args[1] << "; the file is unchanged\n";
            return kExitUsage;
        }
        return kExitOk;
    }
    // Each "\n" becomes "\r\n", giving the same CRLF line ends as the in-place rewrite; the
    // reserve adds a sixteenth for the inserted bytes, so 1600 bytes of text reserve 1700.
    const std::string text = RewriteText(reader.Tokens());
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    if (!WriteFileAtomically(args[3], bytes)) {
        err << "tvscript: cannot write " << args[3] << "\n";
        return kExitUsage;
    }
    return kExitOk;
}

// The listing of a script or TVData.bin. A script is listed as it is scanned, so a large one
// never has its whole token list in memory. The listing is written even after a lexical error: it
// shows how far the scan got.
int ListTokens(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string data;
    // The whole file is read, up to kMaxScriptFileBytes; a missing, oversized or non-regular file
    // exits with 2 before any scanning.
    const FileReadResult read = ReadWholeFile(path, data, kMaxScriptFileBytes);
    if (read != FileReadResult::Ok) {
        err << "tvscript: cannot read " << path << ": " << FileReadMessage(read) << "\n";
        return kExitUsage;
    }
    CScriptReader reader;
    RecordingErrorReport report;
    reader.SetErrorReport(&report);
    // The leading bytes, not the file name, decide whether the data is listed as compiled tokens
    // or as script text.
    if (StartsWithCompiledDataMagic(data)) {
        if (!reader.ReadCompiledBytes(data)) {
            err << "tvscript: not a valid compiled data file: " << path << "\n";
            return kExitUsage;
        }
        reader.WriteTokenListing(out);
    } else {
        reader.WriteScriptTextListing(data, out);
    }
    // The listing is already written, so a scan error is only printed and the exit code stays 0.
    if (report.HasError()) err << report.errors.front().Text() << "\n";
    return kExitOk;
}

}  // namespace

int RunTvscript(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const TvscriptCheck& grammarCheck, const TvscriptCheckAll& checkAll) {
    // Help is recognised only as the sole argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kExitOk;
    }
    if (auto all = ParseCheckAll(args)) return CheckAll(*all, out, err, checkAll);
    // Format accepts exactly "format SCRIPT" or "format SCRIPT -o OUT"; any other shape falls
    // through to the usage error below.
    if (!args.empty() && args[0] == "format" && (args.size() == 2 || (args.size() == 4 && args[2] == "-o")))
        return Format(args, err);
    const bool tokens = args.size() == 2 && args[0] == "tokens";
    const bool check = args.size() == 2 && args[0] == "check";
    const bool compile = args.size() == 3 && args[0] == "compile";
    if (!tokens && !check && !compile) {
        err << kUsage;
        return kExitUsage;
    }

    // A given grammar check replaces plain "check" entirely; without one, check goes through Load
    // and reports only lexical errors.
    if (check && grammarCheck) return grammarCheck(args[1], err);
    if (tokens) return ListTokens(args[1], out, err);

    CScriptReader reader;
    RecordingErrorReport report;
    int code = Load(reader, report, args[1], err);
    if (code != kExitOk) return code;
    if (compile) {
        // The owner text is set globally before WriteTokens with true writes the compiled data
        // file.
        OwnerText() = kSuiteOwnerText;
        if (!reader.WriteTokens(args[2], true)) {
            err << "tvscript: cannot write " << args[2] << "\n";
            return kExitUsage;
        }
    }
    // Plain check without a grammar ends here with 0 once Load found no error.
    return kExitOk;
}
