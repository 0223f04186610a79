/*
 * Tests FindDeclaration, DeclarationPosition and FindTag on a short script with LEARN and DO
 * sections. It covers names listed by kind, letter case and blanks inside tags, scene blocks found
 * through kDoSceneKeyword, positions and duplicate names, searches ended by a declaration without
 * a quoted name, and where a found tag ends.
 */
#include "editor/logic/declaration_search.h"

#include <gtest/gtest.h>

namespace {

// The script holds two scenes named Intro, an ANIMATION tag, a "< anim" tag with a blank and lower
// case, and a DO section with two scene blocks and a DoScene call.
const QString kScript = QStringLiteral(
    "<TAVRIN MEDIA = \"Media\">\r\n<LEARN>\r\n<TEXTSTYLE>\r\n\tNAME = \"Title\"\r\n</TEXTSTYLE>\r\n"
    "<FRAME name = \"base\" SIZE = 640,480>\r\n\t<SCENE NAME = \"Intro\" EFFECT = FastDissolve>\r\n"
    "\t\t<ANIMATION NAME = \"Spin\" SRC = \"spin.avi\">\r\n\t\t< anim name = \"Wave\">\r\n"
    "\t<SCENE NAME = \"Intro\">\r\n</FRAME>\r\n</LEARN>\r\n<DO>\r\nScene( Intro )\r\n\tDoScene(Other)\r\n"
    "End(Intro)\r\nSCENE (Last)\r\nEnd(Last)\r\n</DO>\r\n");

std::vector<QString> Names(const std::vector<NamedDeclaration>& list) {
    std::vector<QString> names;
    for (const auto& d : list) names.push_back(d.name);
    return names;
}

TEST(DeclarationSearchTest, ListsNamesOfEachKind) {
    using V = std::vector<QString>;
    EXPECT_EQ(Names(FindDeclaration(kScript, u"TEXTSTYLE")), V{"Title"});
    EXPECT_EQ(Names(FindDeclaration(kScript, u"FRAME")), V{"base"});
    // The kind matches in any letter case, and both Intro scenes are listed.
    EXPECT_EQ(Names(FindDeclaration(kScript, u"Scene")), (V{"Intro", "Intro"}));
    // "< anim name" is found despite the blank and the lower case.
    EXPECT_EQ(Names(FindDeclaration(kScript, u"ANIM")), (V{"Spin", "Wave"}));           // ANIMATION tags too
    // The block names are trimmed, so "Scene( Intro )" gives Intro, and "SCENE (Last)" with its
    // blank is found too.
    EXPECT_EQ(Names(FindDeclaration(kScript, kDoSceneKeyword)), (V{"Intro", "Last"}));  // DoScene skipped
    EXPECT_TRUE(FindDeclaration(kScript, u"SOUND").empty());
}

TEST(DeclarationSearchTest, PositionsAndTheLastOfTwoNames) {
    const auto scenes = FindDeclaration(kScript, u"SCENE");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(kScript.mid(scenes[0].position, 5), "SCENE");
    // Of two declarations with the same name, the later one's position is returned.
    EXPECT_EQ(DeclarationPosition(scenes, "Intro"), scenes[1].position);
    EXPECT_EQ(DeclarationPosition(scenes, "Nowhere"), std::nullopt);
    const auto blocks = FindDeclaration(kScript, kDoSceneKeyword);
    // For DO scene blocks the position is the "(" that follows the keyword.
    EXPECT_EQ(kScript[blocks[0].position], QChar('('));
    const auto learn = FindTag(kScript, u"LEARN");
    ASSERT_TRUE(learn);
    // afterOpen is the index just past the "<".
    EXPECT_EQ(kScript.mid(learn->afterOpen, 5), "LEARN");
}

TEST(DeclarationSearchTest, ADeclarationWithoutItsNameEndsTheSearch) {
    const QString text = QStringLiteral("<SOUND SRC = \"a.wav\">\r\n<SOUND NAME = \"Later\">");
    // The SOUND without a NAME ends the search, so the later named one is never listed.
    EXPECT_TRUE(FindDeclaration(text, u"SOUND").empty());
    const QString quotesBeyond = QStringLiteral("<PAGE NAME = x>\r\n\"Far\"<PAGE NAME = \"Next\">");
    // The unquoted name also ends the search; the quoted "Far" further on is not taken as the
    // name.
    EXPECT_TRUE(FindDeclaration(quotesBeyond, u"PAGE").empty());
}

TEST(DeclarationSearchTest, BlockFormEndsAtItsClosingTag) {
    const auto hit = FindTag(kScript, u"TEXTSTYLE");
    ASSERT_TRUE(hit);
    // For the block form, end is the ">" of "</TEXTSTYLE>".
    EXPECT_EQ(kScript.mid(hit->end - 11, 12), "</TEXTSTYLE>");
    const auto frame = FindTag(kScript, u"FRAME");  // FRAME never takes the block form
    ASSERT_TRUE(frame);
    // For a frame, end is the ">" of its own opening tag.
    EXPECT_EQ(kScript.mid(frame->end - 7, 8), "640,480>");
}

}  // namespace
