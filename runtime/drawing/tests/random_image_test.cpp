/*
 * Tests ChooseRandomImage on small files in a temporary folder, seeding std::srand so the picks
 * repeat from run to run.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>

#include "runtime/drawing/random_image.h"

namespace {

class RandomImageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void Files(std::initializer_list<const char*> names) {
        for (const char* name : names) std::ofstream(Folder() + name) << "x";
    }
    std::string Folder() const { return dir_.path().toStdString() + "/"; }
    QTemporaryDir dir_;
};

TEST_F(RandomImageTest, PicksOneOfTheNumberedFilesWithItsVariants) {
    // Numbers 1 to 4 form the series; 5 is missing. Only pic2 has a rolled variant and only pic3
    // an active one.
    Files({"pic1.bmp", "pic2.bmp", "pic3.bmp", "pic4.bmp", "pic2r.bmp", "pic3a.bmp", "pic6.bmp"});
    std::srand(1);
    std::set<std::string> seen;
    // Two hundred draws with seed 1 are expected to reach all four numbered files.
    for (int i = 0; i < 200; ++i) {
        const auto choice = ChooseRandomImage("pic1.bmp", Folder());
        ASSERT_TRUE(choice);
        seen.insert(choice->source);
        EXPECT_EQ(choice->roll, choice->source == "pic2.bmp" ? "pic2r.bmp" : "") << choice->source;
        EXPECT_EQ(choice->active, choice->source == "pic3.bmp" ? "pic3a.bmp" : "") << choice->source;
    }
    // pic6 is past the gap at 5.
    EXPECT_EQ(seen, (std::set<std::string>{"pic1.bmp", "pic2.bmp", "pic3.bmp", "pic4.bmp"}));
}

TEST_F(RandomImageTest, KeepsTheSourceWithoutASeriesOrADot) {
    // one1.gif is a series of one. "pic" and "pic1" have no dot. missing1.bmp has no files at all.
    Files({"one1.gif", "pic", "pic1", "pic2", "71.bmp", "72.bmp", "a.b1.c", "a.b2.c"});
    EXPECT_FALSE(ChooseRandomImage("one1.gif", Folder()));
    EXPECT_FALSE(ChooseRandomImage("pic1", Folder()));
    EXPECT_FALSE(ChooseRandomImage("missing1.bmp", Folder()));
    // Trailing digits go, never the first character; the split is at the first ".".
    const auto digits = ChooseRandomImage("7.bmp", Folder());
    ASSERT_TRUE(digits);
    EXPECT_TRUE(digits->source == "71.bmp" || digits->source == "72.bmp");
    // Split at its first ".", the stem is "a" and the extension "b1.c", so a1.b1.c is looked for
    // and not found.
    EXPECT_FALSE(ChooseRandomImage("a.b1.c", Folder()));
}

}  // namespace
