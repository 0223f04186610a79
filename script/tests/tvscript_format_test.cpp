/*
 * Runs the tvscript format command in process on the project's own scripts and on small temporary
 * files. It checks that a rewrite keeps every token's kind, value and text, that formatting its
 * output again changes nothing, that an in-place rewrite writes CRLF line ends and leaves the file
 * whole when the write fails, and that script, usage and compiled-data errors leave every file
 * untouched with exit code 101 or 2. Each test works in its own folder under the system temp
 * directory, named after the test and removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "base/tests/scratch_folder.h"
#include "script/owner_text.h"
#include "script/script_reader.h"
#include "script/tests/tool_run.h"
#include "script/tvscript_tool.h"

namespace {

namespace fs = std::filesystem;

// Read in binary so CRLF line ends are compared byte for byte.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Kinds, numbers and texts of every token: what a rewrite must keep.
std::vector<std::tuple<int32_t, int32_t, std::string>> Tokens(const std::string& path) {
    // Start and end positions are left out of the tuples, so a script whose layout changes still
    // compares equal when its tokens do.
    CScriptReader reader;
    EXPECT_TRUE(reader.OpenScriptOrCompiledData(path)) << path;
    std::vector<std::tuple<int32_t, int32_t, std::string>> tokens;
    for (int32_t i = 0; i < reader.Tokens().Count(); ++i) {
        const CToken& t = reader.Tokens()[i];
        tokens.emplace_back(t.kind, t.value, t.text);
    }
    return tokens;
}

class TvscriptFormat : public ::testing::Test {
protected:
    // The folder is emptied before use, so files left by an earlier run cannot satisfy the
    // existence checks.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tvscript_format_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const char* name, const std::string& text) {
        const fs::path path = dir_ / name;
        base_test::WriteText(path, text);
        return path.string();
    }
    fs::path dir_;
};

// Every script the project ships: the rewrite keeps the tokens, and a second format changes nothing.
TEST_F(TvscriptFormat, FormattingIsIdempotentOnEveryProjectScript) {
    int formatted = 0;
    for (const char* folder : {"resources", "fuzz/corpus"}) {
        // Walks both folders recursively under the source tree, taking only .tvs files.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TAVRIN_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".tvs") continue;
            const std::string source = entry.path().string();
            const std::string once = (dir_ / "once.tvs").string(), twice = (dir_ / "twice.tvs").string();
            // The script is formatted into once.tvs and once.tvs into twice.tvs; the two outputs
            // must match byte for byte and once.tvs must scan to the same tokens as the source.
            const ToolRun first = RunTool({"format", source, "-o", once});
            // A corpus entry may be broken on purpose: then nothing is written.
            if (first.code == 101) {
                EXPECT_FALSE(fs::exists(once)) << source;
                continue;
            }
            ASSERT_EQ(first.code, 0) << source << first.err;
            ASSERT_EQ(RunTool({"format", once, "-o", twice}).code, 0) << source;
            EXPECT_EQ(ReadFile(once), ReadFile(twice)) << source;
            EXPECT_EQ(Tokens(once), Tokens(source)) << source;
            // Removing once.tvs matters: otherwise a later broken entry would find it and fail the
            // existence check.
            fs::remove(once);
            ++formatted;
        }
    }
    // Guards against the folders being missing or empty, which would pass every check above with
    // nothing formatted.
    EXPECT_GE(formatted, 3);
}

TEST_F(TvscriptFormat, InPlaceWritesCrLfAndAFailedWriteKeepsTheScript) {
    const std::string path = Write("a.tvs", "<APP>\n<LEARN>\n</LEARN>");
    EXPECT_EQ(RunTool({"format", path}).code, 0);
    // The layout puts spaces between the tokens of a tag and CRLF at every line end, blank lines
    // included.
    EXPECT_EQ(ReadFile(path), "\r\n\r\n< APP >\r\n\r\n< LEARN >\r\n< / LEARN >");

    const std::string original = "<APP>  <LEARN> </LEARN>";
    Write("b.tvs", original);
    ToolRun failed;
    {
        // While the limit is in scope no file may grow past 8 bytes, so the rewritten text cannot
        // be saved; the tool must exit 2, leave the original bytes and leave no temporary file
        // behind.
        base_test::FileSizeLimit limit(8);  // the new text cannot be written whole
        failed = RunTool({"format", (dir_ / "b.tvs").string()});
    }
    EXPECT_EQ(failed.code, 2);
    EXPECT_NE(failed.err.find("the file is unchanged"), std::string::npos);
    EXPECT_EQ(ReadFile(dir_ / "b.tvs"), original);
    EXPECT_FALSE(base_test::HasSaveTemporary(dir_));
}

TEST_F(TvscriptFormat, ErrorsLeaveEveryFileAlone) {
    const std::string broken = "<APP>\n  \"open";
    const std::string path = Write("bad.tvs", broken);
    // A scan error makes Load return 101 before any rewrite, both in place and with -o, where no
    // output file is created.
    const ToolRun bad = RunTool({"format", path});
    EXPECT_EQ(bad.code, 101);
    EXPECT_EQ(bad.err, "2.7 Error: unclosed string\n");
    EXPECT_EQ(ReadFile(path), broken);
    EXPECT_EQ(RunTool({"format", path, "-o", (dir_ / "out.tvs").string()}).code, 101);
    EXPECT_FALSE(fs::exists(dir_ / "out.tvs"));

    // Each is a usage or file error with exit code 2: no script, an unknown option, -o without
    // OUT, a missing file, --json without --all, and --all given twice.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"format"},
                                               {"format", path, "-x", "o"},
                                               {"format", path, "-o"},
                                               {"format", (dir_ / "none.tvs").string()},
                                               {"check", "--json", path},
                                               {"check", "--all", "--all", path}}) {
        EXPECT_EQ(RunTool(args).code, 2) << args.size();
    }
}

// TVData.bin is never replaced by text; with -o its script text is written.
TEST_F(TvscriptFormat, CompiledDataFormatsOnlyToAnotherFile) {
    OwnerText() = kSuiteOwnerText;
    const std::string script = Write("s.tvs", "<APP NAME=\"x\"> // note\n<LEARN></LEARN>");
    const std::string compiled = (dir_ / "TVData.bin").string();
    // The compiled file is refused in place with exit 2 and its bytes stay unchanged, while -o
    // writes script text that scans to the same tokens as the source, comment included.
    ASSERT_EQ(RunTool({"compile", script, compiled}).code, 0);
    const std::string bytes = ReadFile(compiled);
    EXPECT_EQ(RunTool({"format", compiled}).code, 2);
    EXPECT_EQ(ReadFile(compiled), bytes);
    const std::string text = (dir_ / "t.tvs").string();
    EXPECT_EQ(RunTool({"format", compiled, "-o", text}).code, 0);
    EXPECT_EQ(Tokens(text), Tokens(script));
}

// Without the runtime's grammar "check --all" still lists every lexical error.
TEST_F(TvscriptFormat, CheckAllWithoutGrammarListsLexicalErrors) {
    const std::string path = Write("bad.tvs", "<APP>\n  \"open");
    // With no full check given, check --all falls back to the scanner's errors and prints them as
    // FILE:LINE:COLUMN: error: message; a clean script gives an empty JSON array.
    const ToolRun r = RunTool({"check", "--all", path});
    EXPECT_EQ(r.code, 101);
    EXPECT_EQ(r.out, path + ":2:7: error: Error: unclosed string\n");
    EXPECT_EQ(RunTool({"check", "--all", "--json", Write("ok.tvs", "<APP>")}).out, "[]\n");
}

}  // namespace
