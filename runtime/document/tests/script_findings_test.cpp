/*
 * Runs the tvscript check command on scripts written to a temporary directory of the test's own,
 * and compares the printed findings and the exit code. Run hands RunTvscript a loader that calls
 * FindScriptProblems on the path and writes its reason to the error stream when it yields nothing.
 * Only standard output is kept. Exit code 101 follows any error finding, 0 follows warnings alone,
 * and 2 follows a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/document/script_findings.h"
#include "script/tvscript_tool.h"

namespace {

namespace fs = std::filesystem;

// One finding of each kind: a scene without marker, a missing media file, an object never shown,
// DoHalt on an image, an undeclared name and a scene nothing leads to. The start scene reaches
// "Next" only through the declared action of the button it shows.
const char kScript[] =
    "<APPLICATION NAME = \"Check\" AUTHOR = \"Me\" VERSION = 1.0>\n"
    "<LEARN>\n"
    "<FRAME NAME = \"base\" SIZE = 640, 480 COLOUR = black>\n"
    "<SCENE NAME = \"Intro\">\n"
    "<SCENE NAME = \"Next\">\n"
    "<SCENE NAME = \"Lost\">\n"
    "<SCENE NAME = \"Unmarked\">\n"
    "<BUTTON NAME = \"Go\" POS = 20, 400 SIZE = 120, 40 TEXT = \"Start\" ACTION = DoScene(\"Next\")>\n"
    "<IMAGE NAME = \"Pic\" SOURCE = \"missing.bmp\">\n"
    "<IMAGE NAME = \"Spare\" SOURCE = \"HERE.bmp\">\n"
    "<SOUND NAME = \"Beep\" SOURCE = \"beep.wav\">\n"
    "<IMAGE NAME = \"Built\" SOURCE = \"BGD.B4\">\n"
    "</FRAME>\n"
    "</LEARN>\n"
    "<DO>\n"
    "SCENE(Intro) BUTTON(Go) DOIMAGE(Pic) DOSOUND(Beep) DOIMAGE(Built)\n"
    "  DOHALT(Pic) DOHALT(Beep) DOIMAGE(Ghost) END\n"
    "SCENE(Next) BUTTON(Go) ACTION = DoScene(Intro) END\n"
    "SCENE(Lost) END\n"
    "</DO>\n";

class ScriptFindings : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is named after the running test so that tests share no files, and it is
        // removed first in case an earlier run left it.
        dir_ = fs::temp_directory_path() /
               ("findings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Media");
        // Written in lower case while the script names HERE.bmp, yet Spare draws only the
        // not-shown warning, never a missing-file error.
        std::ofstream(dir_ / "Media" / "here.bmp") << "x";
        std::ofstream(dir_ / "Media" / "beep.wav") << "x";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& text) {
        const std::string path = (dir_ / "show.tvs").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int Run(const std::vector<std::string>& args, std::string& out) {
        std::ostringstream o, e;
        // When FindScriptProblems yields nothing, its reason goes to err, which Run then drops
        // together with the rest of the error stream.
        const int code = RunTvscript(args, o, e, {}, [](const std::string& path, std::ostream& err) {
            std::string why;
            auto findings = FindScriptProblems(path, &why);
            if (!findings) err << why;
            return findings;
        });
        out = o.str();
        return code;
    }
    fs::path dir_;
};

TEST_F(ScriptFindings, ReportsOneOfEachFindingInTextOrder) {
    const std::string path = Write(kScript);
    std::string out;
    // Exit 101 because the list holds errors. Findings come in text order, each as
    // path:line:column: severity: text.
    EXPECT_EQ(Run({"check", "--all", path}, out), 101);
    const std::string media = (dir_ / "Media").string() + "/";
    EXPECT_EQ(out, path + ":7:16: error: Scene has no SCENE marker in the DO section: Unmarked\n" + path +
                       ":9:31: error: media file not found in " + media + ": missing.bmp\n" + path +
                       ":10:16: warning: Spare is declared but no command shows it\n" + path +
                       ":17:10: error: Not a valid animation object: Pic\n" + path +
                       ":17:36: error: Object not found: Ghost\n" + path +
                       ":19:7: warning: scene Lost is never reached from the start scene\n");
}

TEST_F(ScriptFindings, JsonCarriesTheSameFieldsAndEscapesText) {
    const std::string path = Write(kScript);
    std::string out;
    EXPECT_EQ(Run({"check", "--json", "--all", path}, out), 101);
    EXPECT_EQ(out.front(), '[');
    EXPECT_NE(out.find("{\"file\": \"" + path +
                       "\", \"line\": 17, \"column\": 36, \"severity\": \"error\", \"text\": \"Object not "
                       "found: Ghost\"}"),
              std::string::npos);
    EXPECT_NE(out.find("\"severity\": \"warning\", \"text\": \"scene Lost is never reached from the start "
                       "scene\"}\n]\n"),
              std::string::npos);

    std::ostringstream json;
    WriteFindingsJson("a\"b", {{1, 2, ScriptFinding::Severity::Error, "t\\\x01\xe9"}}, json);
    EXPECT_EQ(json.str(),
              "[\n  {\"file\": \"a\\\"b\", \"line\": 1, \"column\": 2, \"severity\": \"error\", \"text\": "
              "\"t\\\\\\u0001\\u00e9\"}\n]\n");
}

TEST_F(ScriptFindings, WarningsAloneExitZero) {
    const std::string path = Write(
        "<APPLICATION NAME = \"W\">\n<LEARN>\n<FRAME NAME = \"base\" SIZE = 640, 480>\n"
        "<SCENE NAME = \"Intro\">\n<SCENE NAME = \"Lost\">\n</FRAME>\n</LEARN>\n"
        "<DO>\nSCENE(Intro) END\nSCENE(Lost) END\n</DO>\n");
    std::string out;
    // Only the unreached-scene warning is found, so the exit code is 0 in both text and JSON form.
    EXPECT_EQ(Run({"check", "--all", path}, out), 0);
    EXPECT_EQ(out, path + ":10:7: warning: scene Lost is never reached from the start scene\n");
    EXPECT_EQ(Run({"check", "--all", "--json", path}, out), 0);
}

TEST_F(ScriptFindings, ASyntaxErrorIsReportedAloneAndAnUnreadableFileIsAUsageError) {
    // What the grammar did not read would show as false findings after the error.
    const std::string path = Write(
        "<APPLICATION NAME = \"E\">\n<LEARN>\n<FRAME NAME = \"base\" SIZE = 640, 480>\n"
        "<SCENE NAME = >\n</FRAME>\n</LEARN>\n<DO>\nSCENE(Intro) DOIMAGE(Ghost) END\n</DO>\n");
    std::string out;
    EXPECT_EQ(Run({"check", "--all", path}, out), 101);
    // Only the grammar error at 4:15 is printed, and the undeclared Ghost is not.
    EXPECT_EQ(out, path + ":4:15: error: (24) Got '>' symbol, expected 'STRING'\n");
    // A missing file exits with 2 and prints nothing to standard output.
    EXPECT_EQ(Run({"check", "--all", (dir_ / "none.tvs").string()}, out), 2);
    EXPECT_EQ(out, "");
}

}  // namespace
