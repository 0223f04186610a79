/*
 * Checks the small helpers the image readers rely on: fitting a size inside a box, drawing random
 * numbers in a range, splitting paths and strings, and turning written paths into ones for the
 * file system. The path tests make real files in a TempFolder so that FileExists, NativePath and
 * NativeSavePath are checked against the actual file system.
 */
#include "medialib/images/number_util.h"
#include "medialib/images/path_util.h"
#include "medialib/images/split_at.h"
#include "medialib/images/tests/dib_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Going by the cases, a picture fits only when it is no wider than the box and strictly lower than
// it, and is then left as it is. Otherwise both sides are scaled by the smaller ratio: 200x100
// into 100x100 takes 1/2 from the width and gives 100x50, and 300x100 into 200x50 takes 1/2 from
// the height and gives 150x50.
TEST(FitInside, FitsOnlyWhenTheHeightIsStrictlySmallerOtherwiseScalesByTheTighterSide) {
    struct Case {
        int w, h, maxW, maxH;
        bool fits;
        int outW, outH;
    } cases[] = {
        {100, 50, 100, 50, false, 100, 50},  // equal height does not fit; width branch
        {100, 50, 100, 51, true, 100, 50},
        {200, 100, 100, 100, false, 100, 50},  // width-bound
        {100, 200, 100, 100, false, 50, 100},  // height-bound
        {300, 100, 200, 50, false, 150, 50},
        {0, 10, 5, 5, false, 0, 10},  // no area: left alone instead of dividing by zero
        {10, 0, 5, 5, false, 10, 0},
        {40000, 40000, 30000, 20000, false, 20000, 20000},  // products beyond 32 bits
    };
    for (const Case& c : cases) {
        // FitInside writes the new size back through w and h, so each case works on copies of its
        // input.
        int w = c.w, h = c.h;
        EXPECT_EQ(FitInside(w, h, c.maxW, c.maxH), c.fits) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
}

TEST(RandomBetween, StaysInsideTheRangeAndReachesBothEnds) {
    // The fixed seed keeps the draws the same from run to run when they come from std::rand, so a
    // failure repeats.
    std::srand(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomBetween(1, 1), 1);
    bool sawLow = false, sawHigh = false;
    // Over 20000 draws from four values, missing either end by chance is too unlikely to matter.
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomBetween(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 4;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    for (int i = 0; i < 200; ++i) {
        const int v = RandomBetween(-5, 100000);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 100000);
    }
    // A reversed range gives back its first bound instead of failing.
    EXPECT_EQ(RandomBetween(9, 3), 9);
}

// Part 0 is the drive, part 1 the directory with its trailing separator, part 2 the name, and part
// 3 the extension without its dot. Only the last dot in the name separates, and a dot inside a
// directory name does not start an extension.
TEST(SplitPath, SplitsDriveDirectoryNameAndExtension) {
    struct Case {
        const char* path;
        const char* parts[4];
    } cases[] = {
        {"C:\\media\\pics\\RNN.B4", {"C:", "\\media\\pics\\", "RNN", "B4"}},
        {"/home/a/pic.tar.bmp", {"", "/home/a/", "pic.tar", "bmp"}},
        {"noext", {"", "", "noext", ""}},
        {"dir.d/file", {"", "dir.d/", "file", ""}},
        {"d:name.", {"d:", "", "name", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases)
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(SplitPath(c.path, part), c.parts[part]) << c.path << " " << part;
    // A part number outside 0 to 3 gives an empty string.
    EXPECT_EQ(SplitPath("a.b", 7), "");
}

// SplitAt puts the text before the first separator into head and removes that text and the
// separator from text. When the separator is missing or empty, it returns false and leaves both
// strings as they were.
TEST(SplitAt, CutsAtTheFirstSeparator) {
    std::string text = "U:<OKN~D:<OKA~", head = "unchanged";
    EXPECT_TRUE(SplitAt(text, ":", head));
    EXPECT_EQ(head, "U");
    EXPECT_EQ(text, "<OKN~D:<OKA~");
    EXPECT_TRUE(SplitAt(text, "~", head));
    EXPECT_EQ(head, "<OKN");
    EXPECT_EQ(text, "D:<OKA~");
    std::string none = "abc";
    head = "kept";
    EXPECT_FALSE(SplitAt(none, "~", head));
    EXPECT_EQ(head, "kept");
    EXPECT_EQ(none, "abc");
    EXPECT_FALSE(SplitAt(none, "", head));
}

// FileExists must also find a file written with a backslash before its name, and it is false for a
// missing file and for an empty path.
TEST(Paths, ModuleFolderEndsWithASeparatorAndFileExistsQueriesTheFileSystem) {
    const std::string folder = ModuleFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(FileExists(folder));
    TempFolder temp;
    WriteAll(temp.File("x.bmp"), {1});
    EXPECT_TRUE(FileExists(temp.File("x.bmp")));
    std::string backslashed = temp.path.string() + "\\x.bmp";
    EXPECT_TRUE(FileExists(backslashed));
    EXPECT_FALSE(FileExists(temp.File("y.bmp")));
    EXPECT_FALSE(FileExists(""));
}

// NativePath keeps a name that exists exactly as written, such as a file whose name holds a
// backslash, and otherwise turns backslashes into '/'. NativeSavePath converts only when the
// resulting folder exists, so a name under the missing folder none keeps its backslash.
TEST(Paths, ABackslashIsTriedAsWrittenFirstAndSavedAsASeparatorOnlyIntoAFolder) {
    TempFolder temp;
    const std::string root = temp.path.string();
    std::filesystem::create_directory(temp.path / "pics");
    WriteAll(temp.File("back\\slash.bmp"), {1});
    WriteAll(temp.File("pics/p.bmp"), {2});
    const struct {
        std::string name;
        std::string read;
        std::string save;
    } cases[] = {
        {root + "/back\\slash.bmp", root + "/back\\slash.bmp", root + "/back\\slash.bmp"},
        {root + "\\pics\\p.bmp", root + "/pics/p.bmp", root + "/pics/p.bmp"},
        {root + "/pics\\new.bmp", root + "/pics/new.bmp", root + "/pics/new.bmp"},
        {root + "/none\\new.bmp", root + "/none/new.bmp", root + "/none\\new.bmp"},
        {root + "/plain.bmp", root + "/plain.bmp", root + "/plain.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativePath(c.name), c.read) << c.name;
        EXPECT_EQ(NativeSavePath(c.name), c.save) << c.name;
    }
    EXPECT_TRUE(FileExists(root + "/back\\slash.bmp"));
}
