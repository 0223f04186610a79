/*
 * Checks extraction and merging on small uncompressed videos written here. It covers the BMP bytes
 * of each extracted frame, numbering by video stream, leaving nothing when the input cannot be
 * read, and the two failure paths of MergeStreams.
 */
#include "animator/pipeline/extract_images.h"
#include "animator/pipeline/merge_streams.h"
#include "animator/pipeline/tests/pipeline_test_support.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_reader.h"
#include "platform/avi/avi_remux.h"
#include "platform/avi/avi_writer.h"

#include <gtest/gtest.h>

namespace {

using namespace pipeline_testing;

// Writes a 16×8, 24-bit video at 10 frames per second whose frame i shows pattern + i, one frame
// each.
void WriteVideo(const std::filesystem::path& path, int frames, int pattern) {
    avi::AviWriter writer;
    ASSERT_EQ(writer.Open(path), avi::kOk);
    avi::CompressOptions raw;
    raw.handler = avi::kUncompressed;
    ASSERT_EQ(writer.AddVideoStream(16, 8, 24, 10, raw), avi::kOk);
    for (int i = 0; i < frames; ++i)
        ASSERT_EQ(writer.WriteFrame(avi::testing::PatternDib(pattern + i, 16, 8), 1), avi::kOk);
    ASSERT_EQ(writer.Commit(), avi::kOk);
}

TEST(ExtractImages, EveryFrameAsANumberedBitmap) {
    auto folder = FreshFolder("extract");
    WriteVideo(folder / "in.avi", 3, 0);
    auto samples = folder / "Samples";
    // Stale files, one of them two folders deep, must all be gone afterwards.
    std::filesystem::create_directories(samples / "old" / "deeper");
    std::ofstream(samples / "stale.bmp") << "x";
    std::ofstream(samples / "old" / "deeper" / "stale.bmp") << "x";
    RecordingFeedback feedback;
    ASSERT_TRUE(ExtractImages((folder / "in.avi").string(), samples, feedback));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{kSamplesSavedMessage});
    EXPECT_EQ(FileCount(samples), 3);
    for (int k = 1; k <= 3; ++k) {
        auto path = samples / SampleFileName(1, k);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        // 14 header bytes, 40 for the DIB header and 8 rows of 16 pixels × 3 bytes = 48 bytes
        // each.
        ASSERT_EQ(bytes.size(), 14u + 40u + 48u * 8u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(ReadLe32(&bytes[2]), bytes.size());
        EXPECT_EQ(ReadLe32(&bytes[10]), 54u);
        // Offset 20 inside the DIB header is the image size: 384 bytes.
        EXPECT_EQ(ReadLe32(&bytes[14 + 20]), 48u * 8u);
        avi::DibBytes dib(bytes.begin() + 14, bytes.end());
        // Sample k holds frame k, which was written with pattern k - 1.
        EXPECT_EQ(avi::testing::PatternDistance(dib, k - 1), 0);
    }
    EXPECT_EQ(SampleFileName(2, 1), "Sample02_001.bmp");
}

TEST(ExtractImages, TwoVideoStreamsLeaveOnlyTheSecondsSamples) {
    auto folder = FreshFolder("extract_two");
    WriteVideo(folder / "a.avi", 2, 0);
    WriteVideo(folder / "b.avi", 3, 1);
    RecordingFeedback feedback;
    // The merged file holds a's 2-frame video and then b's 3-frame one.
    ASSERT_TRUE(MergeStreams((folder / "a.avi").string(), (folder / "b.avi").string(),
                             (folder / "ab.avi").string(), feedback));
    ASSERT_TRUE(ExtractImages((folder / "ab.avi").string(), folder / "Samples", feedback));
    // Stream 2's three frames replace stream 1's two, as the folder is emptied for each video
    // stream.
    EXPECT_EQ(FileCount(folder / "Samples"), 3);
    EXPECT_TRUE(std::filesystem::exists(folder / "Samples" / "Sample02_001.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Samples" / "Sample02_003.bmp"));
}

TEST(ExtractImages, UnreadableFileDoesNothing) {
    auto folder = FreshFolder("extract_bad");
    // The file holds only four bytes, so opening fails before the samples folder is touched.
    std::ofstream(folder / "bad.avi") << "RIFF";
    RecordingFeedback feedback;
    EXPECT_FALSE(ExtractImages((folder / "bad.avi").string(), folder / "Samples", feedback));
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Samples"));
}

TEST(MergeStreams, MidiIsRefusedAndAFailedSaveIsToldButCounts) {
    auto folder = FreshFolder("merge");
    WriteVideo(folder / "a.avi", 2, 0);
    std::ofstream(folder / "tune.mid", std::ios::binary)
        << std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26);
    RecordingFeedback feedback;
    EXPECT_FALSE(MergeStreams((folder / "a.avi").string(), (folder / "tune.mid").string(),
                              (folder / "out.avi").string(), feedback));
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_TRUE(MergeStreams((folder / "a.avi").string(), (folder / "a.avi").string(),
                             (folder / "no" / "out.avi").string(), feedback));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"File open error: merging streams failed"});
}

}  // namespace
