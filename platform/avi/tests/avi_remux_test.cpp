/*
 * Tests RemuxFiles end to end on generated inputs: a 20-frame video written with AviWriter and a
 * PCM wave from the test support, with the result read back through AviReader. They check stream
 * order and lengths, the stream limit across inputs, and that a failed open or a cancel leaves no
 * output.
 */
#include "platform/avi/avi_remux.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_writer.h"
#include "platform/avi/tests/avi_test_support.h"

#include <gtest/gtest.h>

namespace avi {
namespace {

using testing::FreshFolder;

// A 2-second video of 20 frames at 10 per second.
void WriteVideo(const std::filesystem::path& path) {
    AviWriter writer;
    ASSERT_EQ(writer.Open(path), kOk);
    // 16×16 pixels, 24 bits, 10 frames per second, default compression options.
    ASSERT_EQ(writer.AddVideoStream(16, 16, 24, 10, {}), kOk);
    // One picture lasting 20 frames gives 2 seconds at 10 per second.
    ASSERT_EQ(writer.WriteFrame(testing::PatternDib(0, 16, 16), 20), kOk);
    ASSERT_EQ(writer.Commit(), kOk);
}

TEST(AviRemux, VideoWithWaveKeepsBothStreamsAndTheirLengths) {
    auto folder = FreshFolder("remux_wave");
    WriteVideo(folder / "video.avi");
    testing::WriteWave(folder / "sound.wav", 1.5);
    auto result = RemuxFiles({folder / "video.avi", folder / "sound.wav"}, folder / "out.avi", 20);
    ASSERT_EQ(result.openError, kOk);
    ASSERT_EQ(result.saveError, kOk);
    AviReader reader;
    ASSERT_EQ(reader.Open(folder / "out.avi"), kOk);
    ASSERT_EQ(reader.Streams().size(), 2u);
    EXPECT_EQ(reader.Streams()[0].type, StreamType::Video);
    EXPECT_EQ(reader.Streams()[1].type, StreamType::Audio);
    EXPECT_EQ(reader.Streams()[0].frames, 20);
    EXPECT_NEAR(reader.Streams()[0].seconds, 2.0, 0.01);
    // Audio length is checked more loosely than video length.
    EXPECT_NEAR(reader.Streams()[1].seconds, 1.5, 0.05);
    // 8000 is WriteWave's default rate.
    EXPECT_EQ(reader.Streams()[1].sampleRate, 8000);
}

TEST(AviRemux, TwoFilesOfTwoStreamsGiveFourAndTheLimitHolds) {
    auto folder = FreshFolder("remux_four");
    WriteVideo(folder / "video.avi");
    testing::WriteWave(folder / "sound.wav", 1.0);
    ASSERT_EQ(RemuxFiles({folder / "video.avi", folder / "sound.wav"}, folder / "ab.avi", 20).saveError, kOk);
    // The same file may appear twice; each entry is opened as its own input.
    auto four = RemuxFiles({folder / "ab.avi", folder / "ab.avi"}, folder / "four.avi", 20);
    ASSERT_EQ(four.saveError, kOk);
    EXPECT_EQ(four.streams.size(), 4u);
    // With a limit of 3, the first copy's video and audio and the second copy's video are kept.
    auto three = RemuxFiles({folder / "ab.avi", folder / "ab.avi"}, folder / "three.avi", 3);
    ASSERT_EQ(three.saveError, kOk);
    AviReader reader;
    ASSERT_EQ(reader.Open(folder / "three.avi"), kOk);
    EXPECT_EQ(reader.Streams().size(), 3u);
}

TEST(AviRemux, UnopenableInputOrCancelLeavesNoOutput) {
    auto folder = FreshFolder("remux_fail");
    WriteVideo(folder / "video.avi");
    // The missing second input fails the open stage before any output file is created.
    auto missing = RemuxFiles({folder / "video.avi", folder / "absent.wav"}, folder / "out.avi", 20);
    EXPECT_EQ(missing.openError, AVIERR_FILEOPEN);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.avi"));
    // A callback that always returns false cancels at the first report, after 16 packets; the two
    // inputs hold 40 video frames.
    auto cancelled = RemuxFiles({folder / "video.avi", folder / "video.avi"}, folder / "out.avi", 20,
                                [](double) { return false; });
    EXPECT_EQ(cancelled.saveError, AVIERR_USERABORT);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.avi"));
    // Only video.avi is left, so no temporary file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace avi
