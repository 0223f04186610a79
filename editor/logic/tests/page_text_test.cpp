/*
 * Tests how header and footer patterns expand: &p becomes the page number, &f the file path, and
 * strftime-style codes the given time, with any result over 127 characters printed as empty.
 */
#include "editor/logic/page_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// 2026-12-09 14:05:00 UTC; the tests run in UTC so the local time is that.
constexpr std::time_t kTime = 1796825100;

class PageTextTest : public ::testing::Test {
protected:
    // Sets the process time zone to UTC so the local time of kTime is the same on every machine.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(PageTextTest, ExpandsPageFileAndTimeCodes) {
    struct Case {
        const char* pattern;
        int page;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"Page: &p", 2, "/s/a.tvs", "Page: 2"},
        {"File: &f", 1, "/s/a.tvs", "File: /s/a.tvs"},
        {"&p and &p", 7, "", "7 and &p"},  // each replaced once
        {"&f %Y-%m-%d %H:%M", 1, "x", "x 2026-12-09 14:05"},
        {"&f", 1, "/s/100%d.tvs", "/s/100%d.tvs"},  // a path is text, not time codes
        {"", 1, "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandPageText(c.pattern, c.page, c.path, kTime), c.expected) << c.pattern;
}

TEST_F(PageTextTest, ResultLongerThan127PrintsEmpty) {
    EXPECT_EQ(ExpandPageText(std::string(127, 'a'), 1, "", kTime), std::string(127, 'a'));
    EXPECT_EQ(ExpandPageText(std::string(128, 'a'), 1, "", kTime), "");
    // A long path that pushes the expanded result over the limit empties it too.
    EXPECT_EQ(ExpandPageText("&f", 1, std::string(200, 'b'), kTime), "");
}

}  // namespace
