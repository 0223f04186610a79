/*
 * Tests SyncLayout on loaded documents. Writing back must change only the POSITION numbers and
 * TEXT of the named object's own declaration. Reading back restores the rectangle and text, and an
 * animation keeps its -1 natural size. Only the string after NAME = may locate the declaration.
 * Unnamed objects, unknown names and malformed pairs leave the tokens untouched. Results are
 * compared through RewriteText, which prints POS as POSITION with spaces round the comma.
 */
#include <gtest/gtest.h>

#include "runtime/document/tests/doc_fixture.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vframe.h"
#include "script/script_rewrite.h"

namespace {

using LayoutSync = DocFixture;

// b comes before c and only b has TEXT, so the tag is found once. b's resize writes nothing
// because its declaration has no SIZE, and c's identical POS 10, 20 must survive.
TEST_F(LayoutSync, WriteBackChangesOnlyTheNumbersOfTheObjectsTag) {
    ASSERT_TRUE(
        Load(InFrame("<BUTTON NAME = \"b\" POS = 10, 20 TEXT = \"old\">\n"
                     "<BUTTON NAME = \"c\" POS = 10, 20 SIZE = 5, 5>")));
    const std::string before = RewriteText(doc->Reader().Tokens());
    auto& button = Object<CVButton>("b");
    button.MoveTo(30, 40);
    button.SetSize(70, 80);  // resized, but the declaration writes no SIZE
    button.text_ = "new";
    button.SyncLayout(doc->Reader(), true);

    std::string expected = before;
    const std::string oldTag = "POSITION = 10 , 20 TEXT = \"old\"";
    ASSERT_NE(expected.find(oldTag), std::string::npos) << expected;
    expected.replace(expected.find(oldTag), oldTag.size(), "POSITION = 30 , 40 TEXT = \"new\"");
    EXPECT_EQ(RewriteText(doc->Reader().Tokens()), expected);
}

TEST_F(LayoutSync, RevertReadsTheDeclarationsNumbersBack) {
    ASSERT_TRUE(Load(InFrame("<BUTTON NAME = \"b\" POS = 10, 20 SIZE = 100, 50 TEXT = \"t\">")));
    auto& button = Object<CVButton>("b");
    button.rect_ = {300, 300, 301, 302};
    button.text_ = "changed";
    button.SyncLayout(doc->Reader(), false);
    // Read back as left 10 and top 20, then right 10 + 100 = 110 and bottom 20 + 50 = 70. The
    // declared TEXT replaces the changed one.
    EXPECT_EQ(button.rect_, (gdi::RECT{10, 20, 110, 70}));
    EXPECT_EQ(button.text_, "t");

    // A frame is no button: its POSITION and SIZE are synchronised, nothing else.
    auto& frame = Object<CVFrame>("f");
    frame.MoveTo(7, 8);
    frame.SyncLayout(doc->Reader(), true);
    EXPECT_EQ(RewriteText(doc->Reader().Tokens()).find("POSITION = 7"), std::string::npos);
}

TEST_F(LayoutSync, RevertKeepsTheNaturalSizeOfAnAnimation) {
    ASSERT_TRUE(Load(InFrame("<ANIM NAME = \"a\" POS = 10, 20>")));
    auto& animation = Object<CVAnimation>("a");
    animation.MoveTo(300, 400);
    animation.SyncLayout(doc->Reader(), false);
    // With no SIZE in the declaration only the position is read, and MoveTo keeps right and bottom
    // at -1.
    EXPECT_EQ(animation.rect_, (gdi::RECT{10, 20, -1, -1}));
}

// In every case the application is also named Help, so the APP tag must be skipped too. The
// frame's 1, 2 must stay, while the button's 10, 20 becomes 30, 40.
TEST_F(LayoutSync, OnlyTheDeclaredNameLeadsToTheDeclaration) {
    // The name "Help" appears elsewhere first; only the string after the button's NAME = counts.
    struct Case {
        const char* name;
        const char* learn;
    };
    const Case cases[] = {
        {"another button's text",
         "<FRAME NAME = \"f\" POS = 1, 2>\n<BUTTON NAME = \"Menu\" POS = 5, 6 "
         "TEXT = \"Help\">\n<BUTTON NAME = \"Help\" POS = 10, 20>\n</FRAME>"},
        {"a comment",
         "//Help\n<FRAME NAME = \"f\" POS = 1, 2>\n<BUTTON NAME = \"Help\" POS = 10, 20>\n</FRAME>"},
        {"a text style",
         "<TEXTSTYLE NAME = \"Help\" TEXTSIZE = 12>\n<FRAME NAME = \"f\" POS = 1, 2>\n"
         "<BUTTON name := \"Help\" POS = 10, 20>\n</FRAME>"},
        {"the block form",
         "<FRAME NAME = \"f\" POS = 1, 2>\n<BUTTON NAME = \"Menu\" TEXT = \"Help\">\n"
         "<BUTTON>\nNAME = \"Help\"\nPOS = 10, 20\n</BUTTON>\n</FRAME>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            Load(std::string("<APP NAME = \"Help\">\n<LEARN>\n") + c.learn + "\n</LEARN>\n<DO>\n</DO>"));
        auto& button = Object<CVButton>("Help");
        button.MoveTo(30, 40);
        button.SyncLayout(doc->Reader(), true);
        const std::string text = RewriteText(doc->Reader().Tokens());
        EXPECT_NE(text.find("POSITION = 1 , 2"), std::string::npos) << text;
        EXPECT_NE(text.find("POSITION = 30 , 40"), std::string::npos) << text;
        EXPECT_EQ(text.find("POSITION = 10 , 20"), std::string::npos) << text;
    }
}

TEST(LayoutSyncTokens, UnknownOrUnnamedObjectsAndMalformedPairsAreLeftAlone) {
    // Token lists from TVData.bin or a script with errors can hold pairs the grammar would refuse.
    CScriptReader reader;
    // POS has no second number, SIZE has a comment between its comma and number, and IMAGE has no
    // NAME, so nothing here is a pair SyncLayout accepts.
    reader.OpenScriptText("<BUTTON NAME = \"b\" POS = 10 SIZE = 3, /* c */ 4> <IMAGE TEXT = \"x\">");
    const std::string before = RewriteText(reader.Tokens());
    CVButton stranger;
    stranger.SetName("nobody");
    // No declaration is named "nobody", and the unnamed button below returns before any search.
    stranger.SyncLayout(reader, true);
    CVButton unnamed;
    unnamed.MoveTo(5, 5);
    unnamed.SyncLayout(reader, true);
    CVButton button;
    button.SetName("b");
    button.rect_ = {50, 60, 70, 80};
    button.SyncLayout(reader, true);
    EXPECT_EQ(RewriteText(reader.Tokens()), before);
    // Reading back from the same broken pairs leaves the rectangle as it was set.
    button.SyncLayout(reader, false);
    EXPECT_EQ(button.rect_, (gdi::RECT{50, 60, 70, 80}));
}

}  // namespace
