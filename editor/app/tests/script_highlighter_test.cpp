#include "editor/app/script_highlighter.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The role of the character at column in line, or -1 when it is plain.
int RoleAt(const ScriptHighlighter& highlighter, const QTextDocument& document, int line, int column) {
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (column < range.start || column >= range.start + range.length) continue;
        for (int role = 0; role < 6; ++role)
            if (range.format.foreground() ==
                highlighter.Format(static_cast<ScriptHighlighter::Role>(role)).foreground())
                return role;
    }
    return -1;
}

void App() { test_application::Get<QApplication>("editor_app_tests"); }

TEST(ScriptHighlighterTest, ColoursTokensAcrossLines) {
    App();
    QTextDocument document;
    ScriptHighlighter highlighter(&document);
    document.setPlainText(
        "<FRAME NAME = \"base\" SIZE = 640, 480> // the frame\n"
        "/* a comment\n"
        "still comment */ <SCENE NAME = \"two\n"
        "lines\" EFFECT = FastDissolve>\n"
        "\tDoImage(Logo)\n");
    // A new highlighter colours the text from the event loop; the test asks for it directly.
    highlighter.rehighlight();
    using R = ScriptHighlighter::Role;
    const int keyword = static_cast<int>(R::Keyword), string = static_cast<int>(R::String),
              number = static_cast<int>(R::Number), comment = static_cast<int>(R::Comment),
              nameRole = static_cast<int>(R::Name);
    EXPECT_EQ(RoleAt(highlighter, document, 0, 1), keyword);   // FRAME
    EXPECT_EQ(RoleAt(highlighter, document, 0, 0), -1);        // "<"
    EXPECT_EQ(RoleAt(highlighter, document, 0, 14), string);   // the opening quote
    EXPECT_EQ(RoleAt(highlighter, document, 0, 29), number);   // 640
    EXPECT_EQ(RoleAt(highlighter, document, 0, 40), comment);  // "//"
    EXPECT_EQ(RoleAt(highlighter, document, 1, 0), comment);
    EXPECT_EQ(RoleAt(highlighter, document, 2, 3), comment);   // inside the comment begun above
    EXPECT_EQ(RoleAt(highlighter, document, 2, 18), keyword);  // SCENE after the comment's end
    EXPECT_EQ(RoleAt(highlighter, document, 3, 2), string);    // inside the string begun above
    EXPECT_EQ(RoleAt(highlighter, document, 3, 16), keyword);  // FastDissolve
    EXPECT_EQ(RoleAt(highlighter, document, 4, 9), nameRole);  // Logo

    // Closing the comment on its first line recolours the lines after it.
    QTextCursor cursor(document.findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(" */");
    highlighter.rehighlight();
    EXPECT_EQ(RoleAt(highlighter, document, 2, 0), nameRole);  // "still" is now a name in the script
}

TEST(ScriptHighlighterTest, CommandsOfTheCommandSectionHaveTheirOwnColour) {
    App();
    QTextDocument document;
    ScriptHighlighter highlighter(&document);
    document.setPlainText(
        "<BUTTON NAME = \"b\" ACTION = DoScene(\"Two\")>\n"
        "<DO>\n"
        "\tDoImage(Logo)\n"
        "\tDoSound(Bell) /* a note\n"
        "over two lines */ Wait\n"
        "</DO>\n"
        "DoImage(Late)\n");
    highlighter.rehighlight();
    using R = ScriptHighlighter::Role;
    const int keyword = static_cast<int>(R::Keyword), command = static_cast<int>(R::Command),
              comment = static_cast<int>(R::Comment), nameRole = static_cast<int>(R::Name);
    EXPECT_NE(highlighter.Format(R::Command).foreground(), highlighter.Format(R::Keyword).foreground());
    EXPECT_EQ(RoleAt(highlighter, document, 0, 29), keyword);  // a declaration's ACTION value
    EXPECT_EQ(RoleAt(highlighter, document, 1, 1), keyword);   // DO
    EXPECT_EQ(RoleAt(highlighter, document, 2, 2), command);   // DoImage
    EXPECT_EQ(RoleAt(highlighter, document, 2, 9), nameRole);  // Logo
    EXPECT_EQ(RoleAt(highlighter, document, 3, 2), command);   // DoSound
    EXPECT_EQ(RoleAt(highlighter, document, 4, 0), comment);   // the comment goes on in the section
    EXPECT_EQ(RoleAt(highlighter, document, 4, 19), command);  // Wait after it
    EXPECT_EQ(RoleAt(highlighter, document, 5, 2), keyword);   // the closing tag's DO
    EXPECT_EQ(RoleAt(highlighter, document, 6, 1), keyword);   // after the section
    // Taking the opening tag away recolours the lines that were in the section.
    QTextCursor cursor(document.findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    highlighter.rehighlight();
    EXPECT_EQ(RoleAt(highlighter, document, 2, 2), keyword);
    EXPECT_EQ(RoleAt(highlighter, document, 4, 19), keyword);
}

}  // namespace
