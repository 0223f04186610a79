#include "script/tvscript_tool.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/file_read.h"
#include "script/compiled_data.h"
#include "script/owner_text.h"
#include "script/script_reader.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitScriptError = 101;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: tvscript tokens FILE          list the tokens of a script or TVData.bin (Debug.txt form)\n"
    "       tvscript compile SCRIPT OUT   write the compiled data file TVData.bin\n"
    "       tvscript check SCRIPT         report the first error as 'line.column message'\n";

// Opens a script or compiled file; prints the first script error and returns its exit code.
int Load(CScriptReader& reader, RecordingErrorReport& report, const std::string& path, std::ostream& err) {
    reader.SetErrorReport(&report);
    if (!reader.OpenScriptOrCompiledData(path)) {
        if (reader.OpenResult() != FileReadResult::Ok) {
            err << "tvscript: cannot read " << path << ": " << FileReadMessage(reader.OpenResult()) << "\n";
        } else {
            err << "tvscript: not a valid compiled data file: " << path << "\n";
        }
        return kExitUsage;
    }
    if (report.HasError()) {
        err << report.errors.front().Text() << "\n";
        return kExitScriptError;
    }
    return kExitOk;
}

// The listing of a script or TVData.bin. A script is listed as it is scanned, so a large one
// never has its whole token list in memory. The listing is written even after a lexical error: it
// shows how far the scan got.
int ListTokens(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string data;
    const FileReadResult read = ReadWholeFile(path, data, kMaxScriptFileBytes);
    if (read != FileReadResult::Ok) {
        err << "tvscript: cannot read " << path << ": " << FileReadMessage(read) << "\n";
        return kExitUsage;
    }
    CScriptReader reader;
    RecordingErrorReport report;
    reader.SetErrorReport(&report);
    if (StartsWithCompiledDataMagic(data)) {
        if (!reader.ReadCompiledBytes(data)) {
            err << "tvscript: not a valid compiled data file: " << path << "\n";
            return kExitUsage;
        }
        reader.WriteTokenListing(out);
    } else {
        reader.WriteScriptTextListing(data, out);
    }
    if (report.HasError()) err << report.errors.front().Text() << "\n";
    return kExitOk;
}

}  // namespace

int RunTvscript(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const TvscriptCheck& grammarCheck) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kExitOk;
    }
    const bool tokens = args.size() == 2 && args[0] == "tokens";
    const bool check = args.size() == 2 && args[0] == "check";
    const bool compile = args.size() == 3 && args[0] == "compile";
    if (!tokens && !check && !compile) {
        err << kUsage;
        return kExitUsage;
    }

    if (check && grammarCheck) return grammarCheck(args[1], err);
    if (tokens) return ListTokens(args[1], out, err);

    CScriptReader reader;
    RecordingErrorReport report;
    int code = Load(reader, report, args[1], err);
    if (code != kExitOk) return code;
    if (compile) {
        OwnerText() = kSuiteOwnerText;
        if (!reader.WriteTokens(args[2], true)) {
            err << "tvscript: cannot write " << args[2] << "\n";
            return kExitUsage;
        }
    }
    return kExitOk;
}
