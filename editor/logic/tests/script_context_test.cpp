/*
 * Tests the checks on where in a script an element may be added: AddContextError gives a message
 * constant or nothing for a caret position, IsInsideSceneBlock looks for an open Scene block
 * before the caret, and FindIgnoringBlanks searches lowercase text in either direction while
 * skipping blanks.
 */
#include "editor/logic/script_context.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// `|` marks the caret; it is removed from the text.
struct Case {
    const char16_t* text;
    AddKind kind;
    // No value means the addition is allowed at that caret.
    std::optional<std::string_view> error;
};

TEST(ScriptContextTest, AddCommandsCheckWhereTheCaretIs) {
    const Case cases[] = {
        {u"<LEARN>\r\n<FRAME name = \"base\">\r\n|\r\n</FRAME>\r\n</LEARN>", AddKind::Button, std::nullopt},
        {u"<LEARN>\r\n<FRAME name = \"base\">\r\n</FRAME>\r\n|\r\n</LEARN>", AddKind::Button,
         kOnlyInsideFrame},
        {u"<LEARN>\r\n< frame name = \"a\">\r\n|</FRAME></LEARN>", AddKind::Scene, std::nullopt},  // blanks
        {u"<LEARN>\r\n|\r\n</LEARN>", AddKind::Frame, std::nullopt},
        {u"<LEARN><FRAME>|</FRAME></LEARN>", AddKind::Frame, kFrameInsideFrame},
        {u"|<LEARN></LEARN>", AddKind::Frame, kFrameOnlyInLearn},
        {u"<LEARN><FRAME>|</FRAME></LEARN>", AddKind::Textstyle, kTextStyleInsideFrame},
        {u"<LEARN></LEARN>|", AddKind::Textstyle, kTextStyleOnlyInLearn},
        {u"<LEARN>|</LEARN>", AddKind::Textstyle, std::nullopt},
        {u"<DO>\r\n|\r\n</DO>", AddKind::Command, std::nullopt},
        {u"< d o >\r\n|\r\n< / do >", AddKind::Command, std::nullopt},
        {u"<DO></DO>|", AddKind::Command, kCommandsOnlyInDo},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        // The caret is the index of the marker, which is then removed so the checked text holds no
        // marker.
        const int caret = static_cast<int>(text.indexOf('|'));
        text.remove(caret, 1);
        EXPECT_EQ(AddContextError(c.kind, text, caret), c.error) << text.toStdString();
    }
}

TEST(ScriptContextTest, SceneBlocksAcceptBlanksAndTheTailOfDoScene) {
    const struct {
        const char16_t* text;
        bool inside;
    } cases[] = {
        {u"<DO>\r\nScene (Intro)\r\n|\r\nEnd(Intro)\r\n</DO>", true},
        {u"<DO>\r\nScene(Intro)\r\nEnd(Intro)\r\n|\r\n</DO>", false},
        {u"<DO>\r\n\tDoScene(Intro)\r\n|\r\nEnd(x)\r\n</DO>", true},  // the tail "scene(" counts
        {u"<DO>\r\n|\r\n</DO>", false},
    };
    // The second row shows that an End before the caret closes the block; the first shows a blank
    // before the parenthesis is accepted.
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        const int caret = static_cast<int>(text.indexOf('|'));
        text.remove(caret, 1);
        EXPECT_EQ(IsInsideSceneBlock(text, caret), c.inside) << text.toStdString();
    }
}

TEST(ScriptContextTest, FindIgnoringBlanksRestartsOnABreakingCharacter) {
    // Blanks and line breaks are skipped, so "<fr ame" matches at 1 and "/fr" followed by CRLF and
    // "ame" at 12; a backward search from 5 fails because that match ends after 5.
    const QString lower = QStringLiteral("<<fr ame x </fr\r\name");
    EXPECT_EQ(FindIgnoringBlanks(lower, u"<frame", 0, SearchDirection::Forward), 1);
    EXPECT_EQ(FindIgnoringBlanks(lower, u"/frame", 0, SearchDirection::Forward), 12);
    EXPECT_EQ(FindIgnoringBlanks(lower, u"<frame", static_cast<int>(lower.size()), SearchDirection::Backward),
              1);
    EXPECT_EQ(FindIgnoringBlanks(lower, u"<frame", 5, SearchDirection::Backward), -1);  // ends after 5
    EXPECT_EQ(FindIgnoringBlanks(lower, u"<do>", 0, SearchDirection::Forward), -1);
}

}  // namespace
