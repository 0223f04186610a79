/*
 * Tests the reader's cursor over a scanned token list: Next and Unread step over comment tokens
 * while indices still count them, Mark, Restore and Seek move it, Expect reports a mismatch
 * through the error report, and FindPair and SkipTo search forward until the end token. The Reader
 * fixture attaches a RecordingErrorReport before opening the text, so errors raised while scanning
 * are kept as well. CCursorArray's raw moves are tested on their own.
 */
#include <gtest/gtest.h>

#include "script/script_reader.h"
#include "script/token_kind.h"

namespace {

struct Reader {
    CScriptReader reader;
    RecordingErrorReport report;
    explicit Reader(std::string_view text) {
        reader.SetErrorReport(&report);
        reader.OpenScriptText(text);
    }
};

// The two comments take indices 0 and 1, so the end token sits at index 2.
TEST(TokenList, OnlyCommentsMeansFirstNextFindsTheEnd) {
    Reader r("// one\n/* two */");
    EXPECT_FALSE(r.reader.Next());
    ASSERT_NE(r.reader.Current(), nullptr);
    EXPECT_EQ(r.reader.Current()->kind, Kind::End);
    EXPECT_EQ(r.reader.CurrentIndex(), 2);  // indices count comments
    EXPECT_FALSE(r.reader.Next());          // and Next stays on the end token
    EXPECT_EQ(r.reader.CurrentIndex(), 2);
}

// The tokens are "a" at 0, the comment at 1 and "b" at 2; Unread from "b" steps back over the
// comment to "a".
TEST(TokenList, NextAndUnreadSkipComments) {
    Reader r("a // c\n b");
    ASSERT_TRUE(r.reader.Next());
    EXPECT_EQ(r.reader.Current()->text, "a");
    ASSERT_TRUE(r.reader.Next());
    EXPECT_EQ(r.reader.Current()->text, "b");
    EXPECT_EQ(r.reader.CurrentIndex(), 2);
    ASSERT_TRUE(r.reader.Unread());
    EXPECT_EQ(r.reader.Current()->text, "a");
    EXPECT_FALSE(r.reader.Unread());  // at the first token
    EXPECT_EQ(r.reader.CurrentIndex(), 0);
}

// Two Next calls put the cursor on "b" at index 1, which Mark saves and Restore returns to after
// the third Next. An out of range Seek returns nullptr and leaves the cursor where it was, so
// after Seek(9) it is still at 2.
TEST(TokenList, MarkRestoreAndSeek) {
    Reader r("a b c");
    r.reader.Next();
    r.reader.Next();
    r.reader.Mark();
    r.reader.Next();
    r.reader.Restore();
    EXPECT_EQ(r.reader.CurrentIndex(), 1);
    EXPECT_EQ(r.reader.Seek(2)->text, "c");
    EXPECT_EQ(r.reader.Current()->text, "c");
    EXPECT_EQ(r.reader.Seek(9), nullptr);
    EXPECT_EQ(r.reader.CurrentIndex(), 2);
    EXPECT_EQ(r.reader.Seek(-1), nullptr);
}

TEST(TokenList, ExpectMessagesNameIdentifiersButNotKeywords) {
    Reader r("a b c d e f g h i j k l Foo\n  APP");
    for (int i = 0; i < 12; ++i) r.reader.Next();
    EXPECT_FALSE(r.reader.Expect(Kind::Equal));
    ASSERT_EQ(r.report.errors.size(), 1u);
    EXPECT_EQ(r.report.errors[0].Text(), "1.25 (12) Got 'ID' (Foo) symbol, expected '='");
    EXPECT_FALSE(r.reader.Expect(Kind::LeftParen));
    EXPECT_EQ(r.report.errors[1].Text(), "2.3 (13) Got 'APP' symbol, expected '( '");
    EXPECT_TRUE(r.reader.Expect(Kind::End) == true);
}

// The first "<" at 3 is followed by another "<", so the pair is found at 4 and 5 and the cursor
// stops on its second token.
TEST(TokenList, FindPairFindsLessFollowedByLearn) {
    Reader r("< APP > < < LEARN >");
    EXPECT_TRUE(r.reader.FindPair(Kind::Less, Kind::Learn));
    EXPECT_EQ(r.reader.CurrentIndex(), 5);
    Reader none("< APP > <");
    EXPECT_FALSE(none.reader.FindPair(Kind::Less, Kind::Learn));
    EXPECT_EQ(none.reader.Current()->kind, Kind::End);
}

// The second SkipTo starts from the comma it is on and searches after it, so it finds none and
// stops on the end token.
TEST(TokenList, SkipToStopsAtTheEnd) {
    Reader r("a , b");
    r.reader.SkipTo(Kind::Comma);
    EXPECT_EQ(r.reader.CurrentIndex(), 1);
    r.reader.SkipTo(Kind::Comma);
    EXPECT_EQ(r.reader.Current()->kind, Kind::End);
}

// The cursor starts at -1, before the first element; a step past either end returns nullptr but
// still moves, to 1 or back to -1.
TEST(CursorArray, RawMovesLeaveTheCursorWhereTheyStepped) {
    CCursorArray<int> array;
    array.Add(std::make_unique<int>(7));
    EXPECT_EQ(array.CurrentIndex(), -1);
    EXPECT_EQ(*array.RawNext(), 7);
    EXPECT_EQ(array.RawNext(), nullptr);
    EXPECT_EQ(array.CurrentIndex(), 1);
    EXPECT_EQ(*array.RawPrevious(), 7);
    EXPECT_EQ(array.RawPrevious(), nullptr);
    EXPECT_EQ(array.CurrentIndex(), -1);
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
}

}  // namespace
