/*
 * Checks through LoadBitmapResource, LoadCursorResource and LoadIconResource that the built-in
 * artwork answers to the bitmap names listed in NamedBitmaps. The tests also check that lookups
 * ignore letter case and unknown names fail, that keyed bitmaps carry their key colour where
 * expected, and that the hand cursor and the named program icons load.
 */
#include "medialib/images/builtin_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every bitmap name that the programs use, in the spellings they use.
std::vector<std::string> NamedBitmaps() {
    // Fixed names, with spellings exactly as listed.
    std::vector<std::string> names = {
        "BGD.B4",     "THINK.B4",  "<OKN",      "<OKA",     "<SEN",     "<SEA",     "<NEWN",
        "<NEWA",      "<NEWG",     "<MADEWITH", "<TAVRIN",  "<LOGO",    "LOGO",     "<SLIDE",
        "<PRESENT",   "<Up",       "<Left",     "<Right",   "<Down",    "<SameS",   "<SameH",
        "<SameW",     "<CenterH",  "<CenterV",  "<DistH",   "<DistV",   "<MoveUp",  "<MoveUpP",
        "<MoveRight", "<MoveLeft", "<MoveDown", "<ExtendV", "<ShrinkV", "<ExtendH", "<ShrinkH",
        "<Update",    "<Revert",   "=C",        "=T",       "=F",       "=L",       "=U",
        "=D",         "=P",        "=HP",       "=VP",      "=sU",      "=sUH",     "=sUD"};
    // The same nine kinds, with the same "<WIZ" prefix, as AddWizardPictures produces.
    for (const char* kind :
         {"STANDARD", "NET", "PRESENT", "PICTURE", "HELP", "SLIDE", "BULB", "CARTOON", "PUZZLE"})
        names.push_back(std::string("<WIZ") + kind);
    // 21 family and symbol pairs times three states gives 63 names, the same count
    // AddStandardShapes generates.
    for (const char* code : {"sx", "sn", "sp", "sa", "sr", "sb", "st", "rx", "rn", "rp", "ra",
                             "rr", "rb", "rt", "ox", "on", "op", "oa", "or", "ob", "ot"}) {
        for (const char* state : {"n", "r", "a"}) names.push_back(std::string(code) + state + ".B4");
    }
    return names;
}

TEST(BuiltinArt, EveryNamedBitmapLoads) {
    for (const std::string& name : NamedBitmaps()) {
        // Streaming the name identifies each missing entry without stopping the loop.
        EXPECT_NE(LoadBitmapResource(name), nullptr) << name;
    }
}

TEST(BuiltinArt, NamesIgnoreLetterCase) {
    // "RNN.b4" and "<moveupp" match only if the lookup ignores case, since the generator writes
    // "rnn.B4".
    for (const char* name : {"bgd.b4", "Bgd.B4", "<okn", "<moveupp", "=hp", "RNN.b4"}) {
        EXPECT_NE(LoadBitmapResource(name), nullptr) << name;
    }
    // Both an unknown name and an empty name must return null.
    EXPECT_EQ(LoadBitmapResource("NOSUCH.B4"), nullptr);
    EXPECT_EQ(LoadBitmapResource(""), nullptr);
}

TEST(BuiltinArt, RoundShapesAreKeyedOnYellowAndSquareOnesOpaque) {
    const auto round = LoadBitmapResource("RNN.B4");
    const auto oval = LoadBitmapResource("ota.B4");
    const auto square = LoadBitmapResource("SNN.B4");
    ASSERT_TRUE(round && oval && square);
    // The top-left corner of the round 48 by 48 shape lies outside its disc, so it stays yellow.
    EXPECT_EQ(round->GetPixel(0, 0), gdi::RGB(255, 255, 0));
    // The oval's bottom-right corner is likewise outside its disc.
    EXPECT_EQ(oval->GetPixel(oval->Width() - 1, oval->Height() - 1), gdi::RGB(255, 255, 0));
    // The centre is face or symbol, never the key.
    EXPECT_NE(round->GetPixel(round->Width() / 2, round->Height() / 2), gdi::RGB(255, 255, 0));
    for (int y = 0; y < square->Height(); ++y) {
        // The square shape must contain no yellow pixel at all.
        for (int x = 0; x < square->Width(); ++x) ASSERT_NE(square->GetPixel(x, y), gdi::RGB(255, 255, 0));
    }
}

TEST(BuiltinArt, ThinkIsKeyedOnMagenta) {
    const auto think = LoadBitmapResource("THINK.B4");
    ASSERT_TRUE(think);
    // The top-left pixel must be the magenta key.
    EXPECT_EQ(think->GetPixel(0, 0), gdi::RGB(255, 0, 255));
}

TEST(BuiltinArt, HandCursorAndProgramIcons) {
    const auto hand = LoadCursorResource("HAND");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->image.size(), QSize(32, 32));
    // The corner must be fully transparent, while a pixel two rows below the hotspot must be at
    // least partly opaque.
    EXPECT_EQ(qAlpha(hand->image.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(hand->image.pixel(hand->hotspot.x, hand->hotspot.y + 2)), 0);
    // Each program icon must load as a non-null image.
    for (const char* name : {"Vistrel", "Tavrin", "TavrinEd", "Reelcraft", "Rectangle", "Launcher"}) {
        EXPECT_FALSE(LoadIconResource(name).isNull()) << name;
    }
}

}  // namespace
