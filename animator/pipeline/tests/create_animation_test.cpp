/*
 * Runs CreateAnimation on three small pattern bitmaps written into a fresh folder for each test,
 * then decodes the result and matches each frame to the nearest pattern. The fixture keeps a
 * document at 5 frames per second, a logo that is off unless a test prepares one, and a feedback
 * that records statuses and messages. Tests cover frame counts per compressor, logo drawing,
 * failing first and later images, cancelling and merging with sound.
 */
#include "animator/pipeline/create_animation.h"
#include "animator/pipeline/avi_creator.h"
#include "animator/pipeline/tests/pipeline_test_support.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_reader.h"

#include <gtest/gtest.h>

namespace {

using namespace pipeline_testing;
using avi::testing::PatternDistance;

class CreateAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Three 32×24 pictures, p0 to p2, each with its own pattern, so a decoded frame tells
        // which image it came from.
        for (int n = 0; n < 3; ++n) WritePatternBmp(folder / ("p" + std::to_string(n) + ".bmp"), n, 32, 24);
        doc.frameRate = 5;
        logo.Prepare(LogoOptions{.useLogo = false});
    }
    void AddRows(std::initializer_list<std::pair<int, const char*>> rows) {
        for (auto [n, count] : rows) {
            doc.AddImage((folder / ("p" + std::to_string(n) + ".bmp")).string());
            // The count text is set on the row just added.
            doc.SetCount(doc.RowCount() - 1, count);
        }
    }
    // The pattern number of every decoded frame, by the nearest pattern; -1 for a missing picture.
    std::vector<int> Frames(const std::filesystem::path& path, int tolerance) {
        avi::AviReader reader;
        EXPECT_EQ(reader.Open(path), avi::kOk);
        std::vector<int> seen;
        reader.DecodeVideo(0, [&](int, const avi::DibBytes& dib) {
            int match = -1;
            // An empty DIB stays -1; when several patterns fit, the last one wins.
            for (int n = 0; n < 3 && !dib.empty(); ++n) {
                if (PatternDistance(dib, n) <= tolerance) match = n;
            }
            seen.push_back(match);
            return true;
        });
        return seen;
    }

    std::filesystem::path folder;
    CReelcraftDoc doc;
    FrameLogo logo;
    RecordingFeedback feedback;
};

TEST_F(CreateAnimationTest, FramesFollowTheRowsWithEachCompressor) {
    // Counts 1, 3 and abc give the frames 0, 1, 1, 1, 2, so the text abc counts as one frame.
    AddRows({{0, "1"}, {1, "3"}, {2, "abc"}});
    struct Case {
        std::uint32_t handler;
        int depth;
        int tolerance;
    } cases[] = {{avi::kUncompressed, 24, 0}, {avi::kUncompressed, 16, 7}, {avi::kMicrosoftVideo1, 24, 24}};
    for (const auto& c : cases) {
        doc.depth = static_cast<std::int16_t>(c.depth);
        avi::CompressOptions options;
        options.handler = c.handler;
        auto target = folder / "out.avi";
        ASSERT_TRUE(CreateAnimation(doc, target.string(), options, logo, folder, feedback));
        EXPECT_EQ(Frames(target, c.tolerance), (std::vector<int>{0, 1, 1, 1, 2}))
            << avi::FourCCText(c.handler);
    }
    EXPECT_EQ(feedback.statuses.front(), "Adding p0.bmp...");
    EXPECT_EQ(feedback.statuses.back(), "AVI stream completed");
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(CreateAnimationTest, LogoIsDrawnOnEveryFrameOpaqueOrKeyed) {
    AddRows({{0, "2"}, {1, "1"}});
    // The logo: 4×4, pattern 2's colours with its pixel (0, 0) as the key colour.
    auto logoPath = folder / "logo.bmp";
    // The logo is 8 by 4 pixels of pattern 2, placed at (10, 6).
    WritePatternBmp(logoPath, 2, 8, 4);
    avi::CompressOptions raw;
    raw.handler = avi::kUncompressed;
    for (bool transparent : {false, true}) {
        LogoOptions options;
        options.file = logoPath.string();
        options.x = 10;
        options.y = 6;
        options.useTransparent = transparent;
        options.colorFromLogo = true;
        logo.Prepare(options);
        ASSERT_TRUE(logo.IsLoaded());
        auto target = folder / "logo.avi";
        ASSERT_TRUE(CreateAnimation(doc, target.string(), raw, logo, folder, feedback));
        avi::AviReader reader;
        ASSERT_EQ(reader.Open(target), avi::kOk);
        int frames = 0;
        reader.DecodeVideo(0, [&](int, const avi::DibBytes& dib) {
            // With rows of 2 and 1 frames, the first two frames show p0 and the third shows p1.
            int n = frames++ < 2 ? 0 : 1;
            auto key = avi::testing::PatternColour(2, 0, 0);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 8; ++x) {
                    auto got = avi::testing::DibColour(dib, 10 + x, 6 + y);
                    auto logoColour = avi::testing::PatternColour(2, x, y);
                    // With the key on, a logo pixel of the key colour must show the picture
                    // beneath; every other logo pixel shows the logo's own colour.
                    bool keyed = transparent && logoColour.r == key.r && logoColour.g == key.g &&
                                 logoColour.b == key.b;
                    auto want = keyed ? avi::testing::PatternColour(n, 10 + x, 6 + y) : logoColour;
                    EXPECT_EQ(got.r, want.r) << x << "," << y << " transparent " << transparent;
                    EXPECT_EQ(got.b, want.b) << x << "," << y << " transparent " << transparent;
                }
            }
            // Outside the logo the image is untouched.
            auto outside = avi::testing::DibColour(dib, 0, 0);
            EXPECT_EQ(outside.g, avi::testing::PatternColour(n, 0, 0).g);
            return true;
        });
        EXPECT_EQ(frames, 3);
    }
}

TEST_F(CreateAnimationTest, SoundWithoutImagesFailsWithNoBitmaps) {
    doc.soundPath = (folder / "sound.wav").string();
    // With no rows the run fails with code 1 before the writer opens any file, so no temporary
    // video is left.
    EXPECT_FALSE(CreateAnimation(doc, (folder / "out.avi").string(), {}, logo, folder, feedback));
    EXPECT_EQ(feedback.messages,
              (std::vector<std::string>{"Codec error (1): No bitmaps specified", "AVI stream not saved"}));
    EXPECT_FALSE(std::filesystem::exists(folder / kTemporaryVideoName));
}

TEST_F(CreateAnimationTest, FirstImageMissingFailsAndLeavesTheOldFile) {
    auto target = folder / "out.avi";
    // Three bytes of old content that must survive the failed run.
    std::ofstream(target) << "old";
    doc.AddImage((folder / "absent.bmp").string());
    EXPECT_FALSE(CreateAnimation(doc, target.string(), {}, logo, folder, feedback));
    ASSERT_EQ(feedback.messages.size(), 3u);
    EXPECT_EQ(feedback.messages[0], "Could not load " + (folder / "absent.bmp").string());
    // The code is 0 because Create resets the error when the first picture cannot load.
    EXPECT_EQ(feedback.messages[1], "Codec error (0): Generic AVI error");
    EXPECT_EQ(std::filesystem::file_size(target), 3u);
}

TEST_F(CreateAnimationTest, LaterImageOfAnotherSizeEndsTheVideoButSucceeds) {
    WritePatternBmp(folder / "big.bmp", 0, 40, 24);
    AddRows({{0, "2"}});
    // The 40×24 image sits between p0 and p1, so writing ends after p0's two frames and p1 never
    // appears.
    doc.AddImage((folder / "big.bmp").string());
    AddRows({{1, "1"}});
    avi::CompressOptions raw;
    raw.handler = avi::kUncompressed;
    ASSERT_TRUE(CreateAnimation(doc, (folder / "out.avi").string(), raw, logo, folder, feedback));
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0], "The size of " + (folder / "big.bmp").string() +
                                        " (40x24) does not match the size of animation (32x24)");
    EXPECT_EQ(Frames(folder / "out.avi", 0), (std::vector<int>{0, 0}));
}

TEST_F(CreateAnimationTest, CancelLeavesNothing) {
    AddRows({{0, "1"}, {1, "1"}, {2, "1"}});
    feedback.cancelAfter = 1;
    auto target = folder / "out.avi";
    EXPECT_FALSE(CreateAnimation(doc, target.string(), {}, logo, folder, feedback));
    EXPECT_EQ(feedback.messages.front(),
              "Codec error (" + std::to_string(avi::AVIERR_USERABORT) + "): User abort");
    EXPECT_FALSE(std::filesystem::exists(target));
    // Only the three pattern bitmaps remain, so neither the target nor a partial file is left in
    // the folder.
    EXPECT_EQ(FileCount(folder), 3);
}

TEST_F(CreateAnimationTest, SoundIsMergedAndTheTemporaryGoesEvenWhenTheMergeFails) {
    AddRows({{0, "5"}, {1, "5"}});
    avi::testing::WriteWave(folder / "sound.wav", 1.0);
    doc.soundPath = (folder / "sound.wav").string();
    auto target = folder / "out.avi";
    ASSERT_TRUE(CreateAnimation(doc, target.string(), {}, logo, folder, feedback));
    EXPECT_FALSE(std::filesystem::exists(folder / kTemporaryVideoName));
    avi::AviReader reader;
    ASSERT_EQ(reader.Open(target), avi::kOk);
    ASSERT_EQ(reader.Streams().size(), 2u);
    // Ten frames at 5 per second make 2 seconds of video next to the 1-second wave.
    EXPECT_NEAR(reader.Streams()[0].seconds, 2.0, 0.01);
    EXPECT_NEAR(reader.Streams()[1].seconds, 1.0, 0.05);

    // A sound that cannot be opened makes the merge fail, yet the temporary video is still deleted
    // and no target appears.
    doc.soundPath = (folder / "absent.wav").string();
    EXPECT_FALSE(CreateAnimation(doc, (folder / "second.avi").string(), {}, logo, folder, feedback));
    EXPECT_FALSE(std::filesystem::exists(folder / kTemporaryVideoName));
    EXPECT_FALSE(std::filesystem::exists(folder / "second.avi"));
}

TEST_F(CreateAnimationTest, CancelIsSeenWithinAnImageThatLastsVeryLong) {
    // Two billion frames in runs of 100 would take 20 million writer calls; the progress asked
    // between runs lets the cancel end it early.
    AddRows({{0, "2000000000"}});
    feedback.cancelAfter = 3;
    auto target = folder / "out.avi";
    EXPECT_FALSE(CreateAnimation(doc, target.string(), {}, logo, folder, feedback));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(AviCreator, BitsFromDepth) {
    // The pairs sit on both sides of the 8 and 24 boundaries.
    const std::pair<int, int> cases[] = {{1, 8}, {7, 8}, {8, 16}, {16, 16}, {23, 16}, {24, 24}, {32, 24}};
    for (auto [depth, bits] : cases) EXPECT_EQ(CAviCreator::BitsFromDepth(depth), bits) << depth;
}

}  // namespace
