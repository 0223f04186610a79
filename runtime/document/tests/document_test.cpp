/*
 * Tests CVistrelDoc's loading and lookups against files written into a temporary folder for each
 * test. The tests cover the two-phase open, compiled data, the runtime error report, run-time
 * script errors, name lookups, path placeholders, media resolution and the checker that shares the
 * loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "doc_fixture.h"
#include "runtime/document/runtime_strings.h"
#include "runtime/document/script_check.h"
#include "runtime/document/script_error.h"
#include "script/owner_text.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder under the system temp directory, named after the test, and a fresh
// document with no error report set.
class Document : public DocFixture {
protected:
    void SetUp() override {
        DocFixture::SetUp();
        dir_ =
            fs::temp_directory_path() /
            ("vistrel_doc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing first keeps files left by an earlier run of the same test from affecting this
        // one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        doc = std::make_unique<CVistrelDoc>();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        DocFixture::TearDown();
    }
    // Parent folders are created so names such as "show/demo.tvs" work. The full path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Ends with a slash so callers append a file name directly.
    std::string Dir() const { return dir_.string() + "/"; }
    fs::path dir_;
};

// After the first open only StartPath is set and the token list is still empty. The second open
// parses the script, and because it is plain text its MEDIA value is used.
TEST_F(Document, TwoPhaseOpenRemembersFirstAndReadsSecond) {
    const std::string path = Write("show/demo.tvs", "<APP MEDIA = \"Pics\"><LEARN></LEARN><DO>SCENE(a)</DO>");
    EXPECT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(doc->StartPath(), path);
    EXPECT_TRUE(doc->Reader().Tokens().Empty());
    EXPECT_TRUE(doc->OnOpenDocument(path));
    EXPECT_FALSE(doc->compiledData_);
    EXPECT_EQ(doc->mediaFolder_, "Pics");
    EXPECT_GE(doc->FindScene("a"), 0);
}

// WriteTokens saves the token list as compiled data under a name with no telling extension. The
// load must recognise the file from its content and ignore the MEDIA value "Pics".
TEST_F(Document, CompiledDataIsRecognisedByItsMagicNumber) {
    CScriptReader script;
    script.OpenScriptText("<APP MEDIA = \"Pics\"><LEARN></LEARN><DO>SCENE(a)</DO>");
    OwnerText() = kSuiteOwnerText;
    const std::string path = Dir() + "anyname.dat";
    ASSERT_TRUE(script.WriteTokens(path, true));
    ASSERT_TRUE(doc->OnOpenDocument(path));
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_TRUE(doc->compiledData_);
    EXPECT_EQ(doc->mediaFolder_, "Media");
    EXPECT_EQ(doc->MediaFolderPath(), Dir() + "Media/");
    EXPECT_GE(doc->FindScene("a"), 0);
}

// The first phase succeeds even for a missing file because it only stores the path; the second
// fails and shows no message.
TEST_F(Document, MissingFileFailsTheSecondPhaseSilently) {
    ASSERT_TRUE(doc->OnOpenDocument(Dir() + "missing.tvs"));
    EXPECT_FALSE(doc->OnOpenDocument(Dir() + "missing.tvs"));
    EXPECT_TRUE(messages.empty());
}

// Under RuntimeErrorReport the second open throws ScriptAbandoned after one "Syntax error"
// message. The token list is then cleared, and the reader still reports the error.
TEST_F(Document, RuntimeReportShowsSyntaxErrorClearsTheListAndAbandons) {
    const std::string path = Write("bad.tvs", "<APP>\n<LEARN>\n<FRAME NAME Bogus>");
    RuntimeErrorReport runtimeReport;
    doc->Reader().SetErrorReport(&runtimeReport);
    ASSERT_TRUE(doc->OnOpenDocument(path));
    try {
        doc->OnOpenDocument(path);
        FAIL() << "the load was not abandoned";
    } catch (const ScriptAbandoned& abandoned) {
        EXPECT_EQ(abandoned.diagnostic.Text(), "3.13 (9) Got 'ID' (Bogus) symbol, expected '='");
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Syntax error");
    EXPECT_EQ(messages[0].second, "3.13 (9) Got 'ID' (Bogus) symbol, expected '='");
    EXPECT_TRUE(doc->Reader().Tokens().Empty());
    EXPECT_TRUE(doc->Reader().HasError());
}

TEST_F(Document, ScriptErrorsNameTheObjectAtTheCurrentToken) {
    ASSERT_TRUE(
        Load("<APP>\n<LEARN>\n<FRAME NAME = \"f\">\n<SCENE NAME = \"Lost\">\n</FRAME>\n</LEARN>\n"
             "<DO>\nSCENE(Intro) BUTTON(Ghost) END\n</DO>"));
    doc->Reader().Seek(doc->FindScene("Intro") + 4);  // Ghost
    ScriptError(doc->Reader(), kStringObjectNotFound, "Ghost");
    EXPECT_EQ(FirstError(), "8.21 Object not found: Ghost");
    // A scene object without its marker is an error once it is run.
    EXPECT_GE(doc->SceneMarkerOrError("Intro"), 0);
    // The missing marker returns -1 and records a second error with the kStringSceneMarkerMissing
    // text.
    EXPECT_EQ(doc->SceneMarkerOrError("Lost"), -1);
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.errors[1].message, "Scene has no SCENE marker in the DO section: Lost");
}

// Frame "f" is object 0 and button "Go" is object 1. Names match case-sensitively, and an index
// past the end gives nullptr.
TEST_F(Document, LookupsAreExact) {
    ASSERT_TRUE(Load(InFrame("<BUTTON NAME = \"Go\">")));
    EXPECT_EQ(doc->FindIndex("Go"), 1);
    EXPECT_EQ(doc->ObjectAt(1), doc->FindObject("Go"));
    EXPECT_EQ(doc->FindObject("go"), nullptr);
    EXPECT_EQ(doc->FindIndex("go"), -1);
    EXPECT_EQ(doc->ObjectAt(7), nullptr);
    EXPECT_EQ(doc->FindTextStyle("none"), nullptr);
}

TEST_F(Document, MediaFolderAndPlaceholders) {
    ASSERT_TRUE(doc->OnOpenDocument("/show/demo.tvs"));  // the first phase only remembers the path
    doc->SetProgramFolder("/opt/tavrin/");
    // With no MEDIA value, the media folder is "Media" beside the start path.
    EXPECT_EQ(doc->MediaFolderPath(), "/show/Media/");
    // As the table shows, only upper-case placeholders expand, backslashes in a placeholder's path
    // become slashes while other backslashes stay, and $PATH points into Setup/Tavrin under the
    // program folder.
    const std::pair<const char*, const char*> cases[] = {
        {"$MEDIA/intro.htm", "/show/Media/intro.htm"},
        {"$MEDIA\\a $MEDIA\\b", "/show/Media/a /show/Media/b"},
        {"$MEDIA\\intro.htm", "/show/Media/intro.htm"},
        {"$MEDIA\\Pages\\my page.htm", "/show/Media/Pages/my page.htm"},
        {"$PATH\\viewer.exe http://host/a/b.htm", "/opt/tavrin/Setup/Tavrin/viewer.exe http://host/a/b.htm"},
        {"run.exe a\\b $MEDIA\\c", "run.exe a\\b /show/Media/c"},
        {"http://host/x\\y", "http://host/x\\y"},
        {"$PATH/setup.htm", "/opt/tavrin/Setup/Tavrin/setup.htm"},
        {"$MEDIA and $PATH", "/show/Media and $PATH"},
        {"$media/x", "$media/x"},
        {"plain", "plain"},
    };
    for (auto [text, expanded] : cases) EXPECT_EQ(doc->ExpandPath(text), expanded) << text;
    doc = std::make_unique<CVistrelDoc>();
    // A backslashed start path gives a media folder path with forward slashes.
    ASSERT_TRUE(doc->OnOpenDocument("C:\\Show\\demo.tvs"));
    EXPECT_EQ(doc->MediaFolderPath(), "C:/Show/Media/");
}

// Media names are looked up under the media folder ignoring case and slash direction, then in
// Setup/Tavrin under the program folder. A miss returns empty and shows the resource message.
TEST_F(Document, ResolveMediaFile) {
    ASSERT_TRUE(doc->OnOpenDocument(Dir() + "demo.tvs"));
    doc->SetProgramFolder(Dir() + "bin/");
    const std::string logo = Write("Media/Pics/Logo.bmp", "x");
    Write("Media/RNN.B4", "x");
    const std::string setupOnly = Write("bin/Setup/Tavrin/only.wav", "x");

    Write("Media/intro.mp4", "x");
    Write("Media/tab4", "x");
    // A name ending in ".B4" in any case is returned unchanged, even though a file of that name
    // exists.
    EXPECT_EQ(doc->ResolveMediaFile("RNN.B4"), "RNN.B4");
    EXPECT_EQ(doc->ResolveMediaFile("rnn.b4"), "rnn.b4");
    EXPECT_EQ(doc->ResolveMediaFile("intro.mp4"), Dir() + "Media/intro.mp4");
    // "tab4" has no ".B4" extension, so it is looked up as an ordinary file.
    EXPECT_EQ(doc->ResolveMediaFile("tab4"), Dir() + "Media/tab4");
    EXPECT_EQ(doc->ResolveMediaFile("Pics/Logo.bmp"), logo);
    EXPECT_EQ(doc->ResolveMediaFile("Pics\\Logo.bmp"), logo);
    EXPECT_EQ(doc->ResolveMediaFile("PICS\\logo.BMP"), logo);
    EXPECT_EQ(doc->ResolveMediaFile("only.wav"), setupOnly);
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(doc->ResolveMediaFile("gone.bmp"), "");
    EXPECT_EQ(doc->ResolveMediaFile("Pics"), "");  // a folder is no media file
    // Two misses, two messages; the first quotes the resource text and the missing name.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].first, "Could not find the following resource:");
    EXPECT_EQ(messages[0].second, "gone.bmp");
}

// CheckScriptFile reports Loaded, ScriptError with the same text the runtime report shows, or
// Unreadable for a missing file.
TEST_F(Document, CheckScriptFileSharesTheLoader) {
    EXPECT_EQ(CheckScriptFile(Write("ok.tvs", "<APP><LEARN></LEARN><DO></DO>")).status,
              ScriptCheck::Status::Loaded);
    ScriptCheck bad = CheckScriptFile(Write("bad.tvs", "<APP>\n<LEARN>\n<FRAME NAME Bogus>"));
    EXPECT_EQ(bad.status, ScriptCheck::Status::ScriptError);
    EXPECT_EQ(bad.message, "3.13 (9) Got 'ID' (Bogus) symbol, expected '='");
    EXPECT_EQ(CheckScriptFile(Dir() + "missing.tvs").status, ScriptCheck::Status::Unreadable);
    // A lexical error comes first and the grammar does not run after it.
    ScriptCheck lexical = CheckScriptFile(Write("lex.tvs", "<APP>\n  \"open"));
    // A lexical error stops the check before the grammar runs, so the message comes from the
    // scanner.
    EXPECT_EQ(lexical.message, "2.7 Error: unclosed string");
}

}  // namespace
