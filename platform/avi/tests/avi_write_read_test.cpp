/*
 * Exercises the AVI writer and reader together. A parameterised round trip writes three pattern
 * pictures with repeat counts through each compressor case, then decodes them and checks the frame
 * numbering, the frame count and each frame's closeness to its pattern within a per-case
 * tolerance. Further tests check three more things: a refused or uncommitted write leaves an
 * existing target and its folder as they were, bad arguments and unreadable inputs come back as
 * error codes, and cut-short files give an error or fewer frames. The last tests pin the error
 * texts, the FFmpeg error mapping and the order of the compressor list.
 */
#include "platform/avi/avi_codecs.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_reader.h"
#include "platform/avi/avi_writer.h"
#include "platform/avi/tests/avi_test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace avi {
namespace {

using testing::FreshFolder;
using testing::PatternDib;
using testing::PatternDistance;

// One instantiation row: the handler is set in CompressOptions, bits goes to both AddVideoStream
// and PatternDib, and tolerance bounds what PatternDistance may return for each decoded frame.
struct CodecCase {
    std::uint32_t handler;
    int bits;
    int tolerance;  // largest channel difference allowed (16-bit pictures lose the low 3 bits)
};

class AviRoundTrip : public ::testing::TestWithParam<CodecCase> {};

// Three pictures lasting 1, 3 and 2 frames come back frame by frame in order.
TEST_P(AviRoundTrip, FramesComeBackInOrder) {
    const CodecCase& c = GetParam();
    // The folder name combines the first three characters of the handler text with the bit count,
    // so the two uncompressed cases (24 and 16 bits) get separate folders.
    auto folder = FreshFolder("round_trip_" + FourCCText(c.handler).substr(0, 3) + std::to_string(c.bits));
    auto path = folder / "out.avi";
    AviWriter writer;
    ASSERT_EQ(writer.Open(path), kOk);
    CompressOptions options;
    options.handler = c.handler;
    ASSERT_EQ(writer.AddVideoStream(32, 24, c.bits, 10, options), kOk);
    // Picture n is written to last counts[n] frames, so the stream holds 1 + 3 + 2 = 6 frames.
    const int counts[] = {1, 3, 2};
    for (int n = 0; n < 3; ++n) ASSERT_EQ(writer.WriteFrame(PatternDib(n, 32, 24, c.bits), counts[n]), kOk);
    // Before Commit the writer must not have created the target path; the output only appears once
    // Commit succeeds.
    EXPECT_FALSE(std::filesystem::exists(path)) << "the target appears only when the write is complete";
    ASSERT_EQ(writer.Commit(), kOk);
    ASSERT_TRUE(std::filesystem::exists(path));
    // After Commit, out.avi must be the only entry in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary is left";

    AviReader reader;
    ASSERT_EQ(reader.Open(path), kOk);
    ASSERT_EQ(reader.Streams().size(), 1u);
    EXPECT_EQ(reader.Streams()[0].type, StreamType::Video);
    EXPECT_EQ(reader.Streams()[0].width, 32);
    EXPECT_EQ(reader.Streams()[0].height, 24);
    // The pattern expected at each decoded frame: picture 0 once, picture 1 for frames 2 to 4,
    // picture 2 for frames 5 and 6.
    const int expected[] = {0, 1, 1, 1, 2, 2};
    int seen = 0;
    ASSERT_EQ(reader.DecodeVideo(0,
                                 [&](int number, const DibBytes& dib) {
                                     // Frame numbers passed to the callback start at 1 and rise by
                                     // one per call.
                                     EXPECT_EQ(number, seen + 1);
                                     EXPECT_FALSE(dib.empty());
                                     // The bound keeps expected[] indexed in range if more than
                                     // six frames arrive; the count itself is checked after
                                     // decoding.
                                     if (seen < 6 && !dib.empty()) {
                                         EXPECT_LE(PatternDistance(dib, expected[seen]), c.tolerance)
                                             << "frame " << number;
                                     }
                                     ++seen;
                                     // Returning true asks DecodeVideo to go on to the next frame.
                                     return true;
                                 }),
              kOk);
    EXPECT_EQ(seen, 6);
}

// Raw 24-bit must match exactly; 16-bit allows 7 because dropping 3 low bits changes a channel by
// at most 7; the compressing handlers get wider margins.
INSTANTIATE_TEST_SUITE_P(Compressors, AviRoundTrip,
                         ::testing::Values(CodecCase{kUncompressed, 24, 0}, CodecCase{kUncompressed, 16, 7},
                                           CodecCase{kMicrosoftVideo1, 24, 24}, CodecCase{kCinepak, 24, 64},
                                           CodecCase{kMotionJpeg, 24, 64}));

// A file holding "earlier" already sits at the target; the writer hits an error and is destroyed
// without Commit, and the old content must survive.
TEST(AviWriter, FailedOrDroppedWriteLeavesTheOldFileAlone) {
    auto folder = FreshFolder("dropped");
    auto path = folder / "out.avi";
    std::ofstream(path) << "earlier";
    {
        AviWriter writer;
        ASSERT_EQ(writer.Open(path), kOk);
        ASSERT_EQ(writer.AddVideoStream(16, 16, 24, 10, {}), kOk);
        ASSERT_EQ(writer.WriteFrame(PatternDib(0, 16, 16), 2), kOk);
        // An 8x8 picture does not fit the 16x16 stream, so the writer answers AVIERR_BADSIZE.
        EXPECT_EQ(writer.WriteFrame(PatternDib(0, 8, 8), 1), AVIERR_BADSIZE);
    }
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "earlier");
    // The abandoned write must leave nothing besides the original file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(AviWriter, RefusalsAreErrorCodes) {
    auto folder = FreshFolder("refusals");
    AviWriter writer;
    // The parent folder does not exist, so Open fails with AVIERR_FILEOPEN; the same writer can
    // still open a valid path afterwards.
    EXPECT_EQ(writer.Open(folder / "missing" / "out.avi"), AVIERR_FILEOPEN);
    ASSERT_EQ(writer.Open(folder / "out.avi"), kOk);
    CompressOptions unknown;
    unknown.handler = MakeFourCC('x', 'x', 'x', 'x');
    EXPECT_EQ(writer.AddVideoStream(16, 16, 24, 10, unknown), AVIERR_NOCOMPRESSOR);
    AviWriter odd;
    ASSERT_EQ(odd.Open(folder / "odd.avi"), kOk);
    // Microsoft Video 1 takes only sides that are multiples of 4.
    EXPECT_EQ(odd.AddVideoStream(15, 16, 24, 10, {}), AVIERR_BADFORMAT);
    // A stream refused at setup leaves no file at the target.
    EXPECT_FALSE(std::filesystem::exists(folder / "odd.avi"));
}

TEST(AviReader, RefusesWhatIsNotAnAviOrWave) {
    auto folder = FreshFolder("refuse");
    std::ofstream(folder / "text.avi") << "this is not a video at all";
    // A standard MIDI file header: no AVI can hold it, so it has no handler.
    std::ofstream(folder / "tune.mid", std::ios::binary)
        << std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xFF\x2F\0", 26);
    AviReader reader;
    // Plain text and a MIDI header must both be refused, while a missing file and a directory give
    // AVIERR_FILEOPEN specifically.
    EXPECT_NE(reader.Open(folder / "text.avi"), kOk);
    EXPECT_NE(reader.Open(folder / "tune.mid"), kOk);
    EXPECT_EQ(reader.Open(folder / "absent.avi"), AVIERR_FILEOPEN);
    EXPECT_EQ(reader.Open(folder), AVIERR_FILEOPEN);
    // After only failed opens the reader reports no streams.
    EXPECT_TRUE(reader.Streams().empty());
}

TEST(AviReader, TruncatedFileIsAnErrorOrFewerFrames) {
    auto folder = FreshFolder("truncated");
    auto path = folder / "out.avi";
    AviWriter writer;
    ASSERT_EQ(writer.Open(path), kOk);
    CompressOptions raw;
    raw.handler = kUncompressed;
    ASSERT_EQ(writer.AddVideoStream(16, 16, 24, 10, raw), kOk);
    ASSERT_EQ(writer.WriteFrame(PatternDib(0, 16, 16), 5), kOk);
    ASSERT_EQ(writer.Commit(), kOk);
    // Each loop cuts a copy of the file, first to 100 bytes and then to half its length.
    for (auto keep : {std::uintmax_t{100}, std::filesystem::file_size(path) / 2}) {
        auto cut = folder / "cut.avi";
        std::filesystem::copy_file(path, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, keep);
        AviReader reader;
        // Refusing to open the cut file is an accepted outcome; only a file that does open must
        // then yield fewer frames.
        if (reader.Open(cut) != kOk) continue;
        int frames = 0;
        for (int i = 0; i < static_cast<int>(reader.Streams().size()); ++i) {
            if (reader.Streams()[i].type != StreamType::Video) continue;
            // The callback stops decoding after 100 frames, so a reader that produced frames
            // without end could not hang the test.
            reader.DecodeVideo(i, [&](int, const DibBytes&) { return ++frames < 100; });
        }
        // A cut file must never decode all 5 frames that were written.
        EXPECT_LT(frames, 5);
    }
}

// Codes without a text, such as 0 and 12345, fall back to the generic message. FromFfmpeg maps a
// negative errno by stage, so the same EIO gives a read error during reading and an open error
// during opening.
TEST(AviErrors, TextsAndFfmpegMapping) {
    EXPECT_EQ(AviErrorText(kNoBitmaps), "No bitmaps specified");
    EXPECT_EQ(AviErrorText(AVIERR_FILEWRITE), "A disk error occured while writing the file");
    EXPECT_EQ(AviErrorText(AVIERR_USERABORT), "User abort");
    EXPECT_EQ(AviErrorText(0), "Generic AVI error");
    EXPECT_EQ(AviErrorText(12345), "Generic AVI error");
    EXPECT_EQ(AVIERR_UNSUPPORTED, static_cast<std::int32_t>(0x80044065u));
    EXPECT_EQ(FromFfmpeg(-12 /* ENOMEM */, Stage::Read), AVIERR_MEMORY);
    EXPECT_EQ(FromFfmpeg(-28 /* ENOSPC */, Stage::Write), AVIERR_FILEWRITE);
    EXPECT_EQ(FromFfmpeg(-5 /* EIO */, Stage::Read), AVIERR_FILEREAD);
    EXPECT_EQ(FromFfmpeg(-5 /* EIO */, Stage::Open), AVIERR_FILEOPEN);
}

TEST(AviCodecs, ChoiceListStartsWithTheNamedFour) {
    auto list = AvailableCompressors();
    ASSERT_GE(list.size(), 4u);
    // The first four entries are Microsoft Video 1, Cinepak, Motion JPEG and uncompressed, in that
    // order.
    EXPECT_EQ(list[0].fourcc, kMicrosoftVideo1);
    EXPECT_EQ(list[1].fourcc, kCinepak);
    EXPECT_EQ(list[2].fourcc, kMotionJpeg);
    EXPECT_EQ(list[3].fourcc, kUncompressed);
    EXPECT_TRUE(FindCompressor(MakeFourCC('M', 'S', 'V', 'C')).has_value());
    // Lower-case text maps to the same code as MSVC, while a three-character text gives no code.
    EXPECT_EQ(FourCCFromText("msvc"), kMicrosoftVideo1);
    EXPECT_FALSE(FourCCFromText("msv").has_value());
}

}  // namespace
}  // namespace avi
