#include "script/text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts handed out earlier keep their bytes while the arena grows: across many blocks, for a text
// larger than any block, and for a text being built when its block fills up.
TEST(TextArena, TextsStayPutWhileTheArenaGrows) {
    TextArena arena;
    std::vector<std::string> expected;
    std::vector<std::string_view> kept;
    for (int i = 0; i < 20000; ++i) {
        std::string text = "text" + std::to_string(i);
        if (i == 7000) text.assign(3u << 20, 'x');  // larger than the largest block
        if (i % 3 == 0) {
            for (char c : text) arena.Push(c);
            kept.push_back(arena.Finish());
        } else {
            kept.push_back(arena.Keep(text));
        }
        expected.push_back(text);
    }
    for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], expected[i]) << i;
    EXPECT_TRUE(arena.Keep("").empty());
    EXPECT_TRUE(arena.Finish().empty());
}

// Clear keeps one block for reuse, so a listing written piece by piece does not grow.
TEST(TextArena, ClearReusesTheFirstBlock) {
    TextArena arena;
    arena.Keep("first");
    const size_t first = arena.Capacity();
    for (int i = 0; i < 100000; ++i) arena.Keep("some longer text");
    EXPECT_GT(arena.Capacity(), first);
    arena.Clear();
    EXPECT_EQ(arena.Capacity(), first);
    EXPECT_EQ(arena.Keep("again"), "again");
    EXPECT_EQ(arena.Capacity(), first);
}

}  // namespace
