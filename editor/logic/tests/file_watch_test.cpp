/*
 * Tests whether a file changed on disk should be reloaded, and the texts built for the status
 * panes and the reload question.
 */
#include "editor/logic/file_watch.h"
#include "editor/logic/editor_texts.h"

#include <gtest/gtest.h>

namespace {

using Time = std::filesystem::file_time_type;

TEST(FileWatch, ReloadsOnlyWithFocusAValidTimeAndADifferentTime) {
    const Time t1 = Time::clock::now();
    const Time t2 = t1 + std::chrono::seconds(3);
    struct Case {
        bool focus, valid;
        std::optional<Time> stored, onDisk;
        bool reload;
    };
    // Only the first row reloads: the window has focus, the file is valid, and both times exist
    // and differ.
    const Case cases[] = {
        {true, true, t1, t2, true},
        {false, true, t1, t2, false},  // another program has the focus: wait for it to come back
        {true, false, t1, t2, false},  // untitled or never saved
        {true, true, t1, t1, false},
        {true, true, t1, std::nullopt, false},  // file gone
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileChangedOnDisk({c.focus, c.valid, c.stored, c.onDisk}), c.reload);
}

// Caret positions are zero-based and shown one-based, so 41 and 7 read as Ln 42, Col 8; an
// argument of 32 gives empty colour text.
TEST(EditorTexts, PanesAndLines) {
    EXPECT_EQ(CaretPaneText(0, 0), "Ln 1, Col 1");
    EXPECT_EQ(CaretPaneText(41, 7), "Ln 42, Col 8");
    EXPECT_EQ(PreviewColoursText(1), "Colours: 2 (monocromatic)");
    EXPECT_EQ(PreviewColoursText(24), "Colours: 16 millions");
    EXPECT_EQ(PreviewColoursText(32), "");
    EXPECT_EQ(FreeSpaceText(-1), "Unavailable");
    EXPECT_EQ(FreeSpaceText(4096), "4 KB Free");
    EXPECT_EQ(ReloadQuestion("/a.tvs", false), "Reload /a.tvs?");
    EXPECT_NE(ReloadQuestion("/a.tvs", true).find("will be lost"), std::string::npos);
}

}  // namespace
