#include "editor/logic/definition_search.h"

#include "editor/logic/declaration_search.h"

#include <gtest/gtest.h>

namespace {

TEST(DefinitionSearchTest, WordAroundTheCaret) {
    const QString text = QStringLiteral("\tClick(Next_2) é");
    EXPECT_EQ(WordAtCaret(text, 9), "Next_2");       // inside
    EXPECT_EQ(WordAtCaret(text, 7), "Next_2");       // on its first character
    EXPECT_EQ(WordAtCaret(text, 6), "Next_2");       // on the "(" before it: the scan starts after it
    EXPECT_EQ(WordAtCaret(text, 12), "Next_2");      // on its last character
    EXPECT_EQ(WordAtCaret(text, 13), std::nullopt);  // on the ")" after it, followed by a blank
    // Position 0 is never looked at, so a word starting at 1 counts as one at the start.
    EXPECT_EQ(WordAtCaret(text, 3), std::nullopt);
    EXPECT_EQ(WordAtCaret(text, 15), "é");  // a letter of Latin-1
    EXPECT_EQ(WordAtCaret(text, 14), "é");
    EXPECT_EQ(WordAtCaret(text, 16), std::nullopt);     // at the end of the text
    EXPECT_EQ(WordAtCaret(u"a) (b", 2), std::nullopt);  // between two other characters
}

TEST(DefinitionSearchTest, WordAtTheVeryStartDoesNothing) {
    const QString text = QStringLiteral("Intro <SCENE NAME=\"Intro\">");
    EXPECT_EQ(WordAtCaret(text, 2), std::nullopt);
    EXPECT_EQ(DefinitionTarget(text, 2), std::nullopt);
    EXPECT_EQ(DefinitionTarget(text, 0), std::nullopt);
}

TEST(DefinitionSearchTest, FirstQuotedOccurrenceWinsWithCase) {
    const QString text = QStringLiteral(
        "<LEARN>\n<TEXTSTYLE NAME=\"title\" TEXT=\"Logo\">\n<IMAGE NAME=\"logo\">\n"
        "<IMAGE NAME=\"Logo\">\n</LEARN>\n<DO>\n\tDoImage(Logo)\n</DO>");
    const int use = static_cast<int>(text.indexOf(u"(Logo)")) + 2;
    // The earlier TEXT string wins over the later declaration; "logo" differs in case.
    EXPECT_EQ(DefinitionTarget(text, use), text.indexOf(u"\"Logo\"") + 1);
    EXPECT_EQ(DefinitionTarget(text, static_cast<int>(text.indexOf(u"DoImage")) + 1), std::nullopt);
    // A part of a word is not found: "title" does not match "tit".
    EXPECT_EQ(DefinitionTarget(u"x tit \"title\"", 3), std::nullopt);
}

TEST(DefinitionSearchTest, SectionTargetsAfterTheOpeningBracket) {
    const QString text = QStringLiteral("// DO FRAME LEARN\n< learn>\n<FRAME NAME=\"a\">\n< /learn>\n<do>\n");
    EXPECT_EQ(SectionTarget(text, u"LEARN"), text.indexOf(u"< learn") + 1);
    EXPECT_EQ(SectionTarget(text, u"FRAME"), text.indexOf(u"<FRAME") + 1);
    EXPECT_EQ(SectionTarget(text, u"DO"), text.indexOf(u"<do") + 1);
    EXPECT_EQ(SectionTarget(u"no tags", u"DO"), std::nullopt);
}

TEST(DefinitionSearchTest, SameSceneNameTwiceLeadsToTheSecond) {
    const QString text = QStringLiteral(
        "<LEARN>\n<SCENE NAME=\"A\">\n<SCENE "
        "NAME=\"A\">\n</LEARN>\n<DO>\nScene(A)\nEnd(A)\nScene(A)\nEnd(A)\n</DO>");
    const auto scenes = FindDeclaration(text, u"SCENE");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].name, scenes[1].name);
    EXPECT_EQ(DeclarationPosition(scenes, QStringLiteral("A")), scenes[1].position);
    const auto blocks = FindDeclaration(text, kDoSceneKeyword);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(DeclarationPosition(blocks, QStringLiteral("A")), text.lastIndexOf(u"Scene(A)") + 5);
}

}  // namespace
