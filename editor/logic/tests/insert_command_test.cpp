/*
 * Tests the Insert Command logic: fixed lists of command, action and rollaction entries, the
 * object kinds each entry accepts, the object names gathered from a script's declarations for an
 * entry, and the text built from a filled-in choice. ObjectNamesFor goes from an entry to its
 * kinds and from those to the names of matching declarations. CommandPreview and
 * InsertedCommandText both render one InsertCommandChoice; they agree for every command except the
 * scene block, which is inserted as a two-line block.
 */
#include "editor/logic/insert_command.h"

#include <gtest/gtest.h>

namespace {

TEST(InsertCommandTest, ListsInTheirOrders) {
    // Without the flag the command list holds only the scene block entry; with it there are twenty
    // commands, Pause at index 10.
    EXPECT_EQ(InsertCommandEntries(false), QStringList{QStringLiteral("Scene / End")});
    const QStringList commands = InsertCommandEntries(true);
    ASSERT_EQ(commands.size(), 20);
    EXPECT_EQ(commands.first(), "Button");
    EXPECT_EQ(commands.indexOf(QStringLiteral("Pause")), 10);
    EXPECT_EQ(commands.last(), "DoBrowserStop");
    const QStringList actions = InsertActionEntries();
    ASSERT_EQ(actions.size(), 21);
    EXPECT_EQ(actions.first(), "none");
    EXPECT_EQ(actions.indexOf(QStringLiteral("DoDrag")), 8);
    EXPECT_EQ(InsertRollactionEntries(), (QStringList{QStringLiteral("DoSound"), QStringLiteral("DoImage"),
                                                      QStringLiteral("DoTextBox")}));
}

TEST(InsertCommandTest, EntriesListTheirKindsWithoutRegardToCase) {
    // Joining the kinds with commas lets an empty list compare as an empty string.
    const auto kinds = [](const char16_t* entry) { return ObjectKindsFor(QStringView(entry)).join(u','); };
    EXPECT_EQ(kinds(u"Scene / End"), "SCENE");
    EXPECT_EQ(kinds(u"DoTextBox"), "TEXTBOX");  // the rollaction spelling
    EXPECT_EQ(kinds(u"doimage"), "IMAGE");
    EXPECT_EQ(kinds(u"Click"), "BUTTON,IMAGE,TEXTBOX");
    EXPECT_EQ(kinds(u"Remove"), "BUTTON,IMAGE,TEXTBOX,SOUND,ANIM,BROWSER,SCENE");
    EXPECT_EQ(kinds(u"DoVideo"), "ANIM");
    EXPECT_EQ(kinds(u"DoBrowserRefresh"), "BROWSER");
    EXPECT_EQ(kinds(u"Pause"), "");
    EXPECT_EQ(kinds(u"none"), "");

    // Matching ignores case here too, so DoTextbox is accepted like DoTextBox; the streamed entry
    // names the one that failed.
    for (const char16_t* entry : {u"Button", u"Click", u"DoImage", u"DoTextbox", u"DoDrag"})
        EXPECT_TRUE(TakesActions(QStringView(entry))) << QString::fromUtf16(entry).toStdString();
    for (const char16_t* entry : {u"Scene / End", u"DoScene", u"DoRandomImage", u"Pause", u"Remove",
                                  u"DoSound", u"DoBrowser", u"DoProgram"})
        EXPECT_FALSE(TakesActions(QStringView(entry))) << QString::fromUtf16(entry).toStdString();
}

TEST(InsertCommandTest, ObjectNamesComeFromTheDeclarations) {
    const QString script = QStringLiteral(
        "<LEARN>\n<SCENE NAME=\"Intro\">\n<FRAME NAME=\"F\">\n<IMAGE NAME=\"Logo\" SRC=\"a.bmp\">\n"
        "<ANIMATION NAME=\"Spin\" SRC=\"s.avi\">\n<BUTTON NAME=\"Next\">\n<TEXTBOX NAME=\"Info\">\n"
        "</FRAME>\n</LEARN>\n<DO>\nScene(Intro)\nEnd(Intro)\n</DO>\n");
    // Names come in the order of the kinds, BUTTON then IMAGE then TEXTBOX, not in the order the
    // declarations appear in the script.
    EXPECT_EQ(ObjectNamesFor(script, u"Click").join(u','), "Next,Logo,Info");
    EXPECT_EQ(ObjectNamesFor(script, u"DoAnim").join(u','), "Spin");  // ANIM finds ANIMATION tags
    EXPECT_EQ(ObjectNamesFor(script, u"Scene / End").join(u','), "Intro");
    EXPECT_TRUE(ObjectNamesFor(script, u"Pause").isEmpty());
}

TEST(InsertCommandTest, BuiltText) {
    struct Case {
        InsertCommandChoice choice;
        const char* preview;
    };
    const auto q = [](const char* s) { return QString::fromLatin1(s); };
    // Fields are given positionally: command and its object, a flag, the action and its object, a
    // flag, the rollaction and its object; with both flags false the fifth row writes only the
    // command.
    const Case cases[] = {
        {{q("Button"), q("Next"), true, q("DoScene"), q("Intro"), true, q("DoSound"), q("Click")},
         "Button(Next) ACTION = DoScene(Intro) ROLLACTION = DoSound(Click)"},
        {{q("Pause"), q(""), true, q(""), q(""), true, q(""), q("")}, "Pause(0)"},
        // Pause as the action has an empty object list: empty parentheses, no 0.
        {{q("Click"), q("Logo"), true, q("Pause"), q(""), true, q(""), q("")},
         "Click(Logo) ACTION = Pause()"},
        {{q("Button"), q("B"), true, q("none"), q(""), true, q(""), q("")}, "Button(B) ACTION = none"},
        {{q("Button"), q("B"), false, q("DoImage"), q("X"), false, q("DoSound"), q("S")}, "Button(B)"},
        {{q("DoImage"), q(""), true, q(""), q(""), true, q("DoTextBox"), q("T")},
         "DoImage() ROLLACTION = DoTextBox(T)"},
        {{q("Scene / End"), q("Intro"), true, q(""), q(""), true, q(""), q("")}, "Scene(Intro)"},
        {{}, ""},
    };
    // For every command but the scene block the inserted text equals the preview and is indented
    // one level.
    for (const Case& c : cases) {
        EXPECT_EQ(CommandPreview(c.choice), QString::fromLatin1(c.preview));
        if (c.choice.command != u"Scene / End") {
            EXPECT_EQ(InsertedCommandText(c.choice), QString::fromLatin1(c.preview));
            EXPECT_EQ(InsertedCommandIndent(c.choice), 1);
        }
    }
}

// The scene block is inserted as Scene and End lines with a placeholder comment between them, CRLF
// line ends, and indent zero.
TEST(InsertCommandTest, SceneBlockIsInsertedWithoutIndent) {
    InsertCommandChoice choice;
    choice.command = QStringLiteral("Scene / End");
    choice.commandObject = QStringLiteral("Intro");
    EXPECT_EQ(InsertedCommandText(choice), "Scene(Intro)\r\n\t// Insert your code here\r\n\r\nEnd(Intro)");
    EXPECT_EQ(InsertedCommandIndent(choice), 0);
}

}  // namespace
