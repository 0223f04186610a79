#include "editor/logic/line_insert.h"

#include <gtest/gtest.h>

namespace {

TEST(LineInsertTest, TextGoesToTheStartOfTheCaretsLine) {
    const QString text = QStringLiteral("<LEARN>\n\t<FRAME>\n</LEARN>");
    EXPECT_EQ(LineStartForInsert(text, 12), 8);            // inside "<FRAME>"
    EXPECT_EQ(LineStartForInsert(text, 8), 8);             // already at a line start
    EXPECT_EQ(LineStartForInsert(text, 7), 8);             // on the line break itself: the next line
    EXPECT_EQ(LineStartForInsert(text, 3), std::nullopt);  // first line: at the caret
    EXPECT_EQ(LineStartForInsert(text, 0), std::nullopt);
    EXPECT_EQ(LineStartForInsert(QStringLiteral("\nabc"), 2), std::nullopt);  // a break at 0 does not count
}

TEST(LineInsertTest, IndentAndLineEnd) {
    EXPECT_EQ(IndentedLine(u"<SCENE NAME = \"A\">", 1), "\t<SCENE NAME = \"A\">\r\n");
    EXPECT_EQ(IndentedLine(u"x", 0), "x\r\n");
}

}  // namespace
