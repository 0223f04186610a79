/*
 * Checks separator handling and FindExistingFile against a scratch tree in which two files in
 * Media differ only in letter case. Names are looked up from a root ending in "/", as
 * FindExistingFile requires.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/path_lookup.h"
#include "base/tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace base_test;

TEST(PathLookup, BothSeparatorsSeparate) {
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_TRUE(IsPathSeparator('/'));
    EXPECT_FALSE(IsPathSeparator(':'));
    EXPECT_EQ(WithForwardSlashes("Media\\Sub/pic.BMP"), "Media/Sub/pic.BMP");
}

TEST(PathLookup, FindsFilesIgnoringCaseWhereNeeded) {
    ScratchFolder folder;
    fs::create_directories(folder / "Media" / "Sounds");
    WriteText(folder / "Media" / "Sounds" / "Click.WAV", "");
    WriteText(folder / "Media" / "Exact.bmp", "");
    WriteText(folder / "Media" / "exact.BMP", "");
    const std::string root = folder.Path().string() + "/";
    // The cases mix both separators, "." and empty parts, "..", and wrong case in every part; the
    // last three name a folder, an absent file and nothing, and all three must give an empty
    // result.
    struct Case {
        const char* name;
        fs::path expected;  // empty: not found
    } cases[] = {
        {"Media/Exact.bmp", folder / "Media" / "Exact.bmp"},
        {"media\\sounds\\click.wav", folder / "Media" / "Sounds" / "Click.WAV"},
        {"MEDIA/./SOUNDS//CLICK.wav", folder / "Media" / "Sounds" / "Click.WAV"},
        {"media/EXACT.bmp", folder / "Media" / "Exact.bmp"},  // several match: the first in name order
        {"Media/Sounds/../exact.BMP", folder / "Media" / "exact.BMP"},
        {"Media/missing.bmp", {}},
        {"Media", {}},  // a folder is not a file
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::string found = FindExistingFile(root, c.name);
        if (c.expected.empty()) {
            EXPECT_EQ(found, "") << c.name;
        } else {
            // fs::equivalent is used so the returned text need only name the same file as the
            // expected path, however it is spelled.
            EXPECT_TRUE(!found.empty() && fs::equivalent(found, c.expected)) << c.name << " -> " << found;
        }
    }
}

}  // namespace
