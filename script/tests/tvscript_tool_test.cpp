/*
 * Tests the tokens, compile and check commands of RunTvscript in process, together with their exit
 * codes: 0 on success, 101 after a script error, 2 for usage and file errors. Each test writes its
 * inputs into its own folder under the system temp directory, named after the test, and removes it
 * at the end. The listing test ties the tokens command to CScriptReader::WriteTokens, so both
 * produce the same bytes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "script/script_reader.h"
#include "script/tests/tool_run.h"
#include "script/tvscript_tool.h"

namespace {

namespace fs = std::filesystem;

class Tvscript : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tvscript_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Writes the text as raw bytes, so tests can create exact binary content.
    std::string Write(const char* name, const std::string& text) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path dir_;
};

TEST_F(Tvscript, CompileThenListGivesTheSameListingAsTheScriptWithoutPositions) {
    std::string script = Write("a.tvs", "<APP NAME=\"x\">\n");
    std::string bin = (dir_ / "TVData.bin").string();
    EXPECT_EQ(RunTool({"compile", script, bin}).code, 0);
    ToolRun listed = RunTool({"tokens", bin});
    EXPECT_EQ(listed.code, 0);
    // Each line holds the index, line.column, the kind number in parentheses, the kind name, the
    // value and the text, ending in CRLF; compiled tokens carry position 0.0.
    EXPECT_EQ(listed.out,
              "0 0.0 (21) \"<\" 0 \"\"\r\n1 0.0 (45) \"APP\" 0 \"\"\r\n"
              "2 0.0 (46) \"NAME\" 0 \"\"\r\n3 0.0 (27) \"=\" 0 \"\"\r\n"
              "4 0.0 (3) \"STRING\" 0 \"x\"\r\n5 0.0 (23) \">\" 0 \"\"\r\n"
              "6 0.0 (0) \"EOF\" 0 \"\"\r\n");
    // The listing of a script is the same bytes WriteTokens writes as Debug.txt.
    CScriptReader reader;
    // The false argument opens the file as script text, and WriteTokens with false writes the text
    // listing rather than compiled data.
    reader.OpenScript(script, false);
    std::string debug = (dir_ / "Debug.txt").string();
    ASSERT_TRUE(reader.WriteTokens(debug, false));
    std::ifstream in(debug, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(RunTool({"tokens", script}).out, written);
}

TEST_F(Tvscript, CheckReportsTheFirstErrorAndExits101) {
    EXPECT_EQ(RunTool({"check", Write("ok.tvs", "<APP>")}).code, 0);
    ToolRun bad = RunTool({"check", Write("bad.tvs", "<APP>\n  \"open")});
    EXPECT_EQ(bad.code, 101);
    EXPECT_EQ(bad.err, "2.7 Error: unclosed string\n");
    // Compile stops at the same scan error with 101 and creates no output file.
    ToolRun noCompile = RunTool({"compile", (dir_ / "bad.tvs").string(), (dir_ / "o.bin").string()});
    EXPECT_EQ(noCompile.code, 101);
    EXPECT_FALSE(fs::exists(dir_ / "o.bin"));
}

// A pipe or folder named like a script or TVData.bin is refused at once with the reason, never read.
TEST_F(Tvscript, PipesAndFoldersAreRefusedWithoutWaiting) {
    // mkfifo creates named pipes with these names, so both the script and the compiled-data file
    // names are covered.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.tvs").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir_ / "TVData.bin").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.tvs");
    for (const char* name : {"pipe.tvs", "TVData.bin", "folder.tvs"}) {
        const std::string path = (dir_ / name).string();
        ToolRun r = RunTool({"tokens", path});
        EXPECT_EQ(r.code, 2) << name;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
        // The reader itself refuses each path with NotRegularFile whether it is opened as script
        // text or as compiled data.
        for (bool compiled : {false, true}) {
            CScriptReader reader;
            EXPECT_FALSE(reader.OpenScript(path, compiled)) << name;
            EXPECT_EQ(reader.OpenResult(), FileReadResult::NotRegularFile) << name;
        }
    }
}

TEST_F(Tvscript, UsageAndFileErrorsExit2) {
    EXPECT_EQ(RunTool({}).code, 2);
    EXPECT_EQ(RunTool({"frobnicate", "x"}).code, 2);
    EXPECT_EQ(RunTool({"check", (dir_ / "missing.tvs").string()}).code, 2);
    std::string bad = Write("bad.bin", std::string("\xf0\x0c\x03\x00\x00\x00\x00\x00", 8));
    // The tokens command reports these bytes as an invalid compiled data file and exits with 2.
    ToolRun r = RunTool({"tokens", bad});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("not a valid compiled data file"), std::string::npos);
    EXPECT_EQ(RunTool({"--help"}).code, 0);
}

}  // namespace
