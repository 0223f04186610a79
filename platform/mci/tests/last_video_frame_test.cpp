/*
 * Checks DecodeLastVideoFrame, which takes a video file path and returns its final frame as a
 * QImage, or a null image when it cannot. The AVI files come from media_fixtures with one solid
 * colour per frame, so checking the corners is enough to tell which frame came back. Files that
 * cannot give a frame, a FIFO among them, must come back null on their own, well before the time
 * limit passed as the second argument.
 */
#include "platform/mci/last_video_frame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/mci/tests/media_fixtures.h"

namespace {

using media_fixtures::Avi;
using media_fixtures::Bytes;
using media_fixtures::TempFolder;
using namespace std::chrono_literals;

// The limit for files that must fail: they have to fail on their own, long before it.
constexpr auto kLimit = 20s;

// Checks only the four corners and masks out alpha, since each fixture frame has a single colour;
// the ASSERT returns from this helper only, so the calling test goes on.
void ExpectSolid(const QImage& image, int width, int height, QRgb colour) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(width, height));
    for (const QPoint at :
         {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)})
        EXPECT_EQ(image.pixel(at) & 0xFFFFFF, colour & 0xFFFFFF) << at.x() << "," << at.y();
}

TEST(LastVideoFrame, IsTheLastFrameOfTheFile) {
    TempFolder folder;
    // An odd width makes the rows padded, in the file and in the decoded frames.
    const auto file = folder.File("three.avi", Avi(13, 7, {0xFF0000, 0x00FF00, 0x0000FF}));
    // The last of the three colours is blue.
    ExpectSolid(DecodeLastVideoFrame(file.string()), 13, 7, 0x0000FF);
}

TEST(LastVideoFrame, OfAOneFrameFileIsThatFrame) {
    TempFolder folder;
    const auto file = folder.File("one.avi", Avi(8, 8, {0x336699}));
    ExpectSolid(DecodeLastVideoFrame(file.string()), 8, 8, 0x336699);
}

TEST(LastVideoFrame, OfALongFileIsFoundNearItsEnd) {
    // Four seconds at ten frames a second: long enough to be sought rather than decoded whole.
    std::vector<std::uint32_t> colours(40, 0x808080);
    // Frame 38 differs from the last one, so a result one frame early fails as red instead of
    // passing as grey.
    colours[38] = 0xFF0000;
    colours[39] = 0xFFFF00;
    TempFolder folder;
    const auto file = folder.File("long.avi", Avi(8, 6, colours));
    ExpectSolid(DecodeLastVideoFrame(file.string()), 8, 6, 0xFFFF00);
}

TEST(LastVideoFrame, BrokenFilesGiveNothingWithoutWaitingForTheLimit) {
    const Bytes good = Avi(16, 16, {0xFF0000, 0x00FF00, 0x0000FF});
    Bytes garbage(4096);
    // A fixed pattern: i*7919 mod 251 always stays below 251 and is the same on every run.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    Bytes riffGarbage = garbage;
    std::copy_n(good.begin(), 12, riffGarbage.begin());  // "RIFF....AVI " and nonsense after it
    // These files have 212 bytes of header lists, so a 100-byte cut ends inside them; a quarter of
    // the 2608-byte file ends inside the first frame's data, before the index.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"avi header then garbage", riffGarbage},
        {"cut in the header", Bytes(good.begin(), good.begin() + 100)},
        {"cut before the frames", Bytes(good.begin(), good.begin() + good.size() / 4)},
        {"sound only", media_fixtures::Wave(200)},
        {"too wide", Avi(kLastFrameMaxSide + 1, 1, {0xFF0000})},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        // Every case reuses one file name, and Write truncates it each time.
        const auto file = folder.File("broken.avi", c.bytes);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(DecodeLastVideoFrame(file.string(), kLimit).isNull()) << c.name;
        // Each case must fail in under half the limit, so a decoder that stops only at the limit
        // is caught.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLimit / 2) << c.name;
    }
    // The missing file and the empty path must also give nothing, without a limit being passed.
    EXPECT_TRUE(DecodeLastVideoFrame((folder.Path() / "missing.avi").string()).isNull());
    EXPECT_TRUE(DecodeLastVideoFrame("").isNull());
}

TEST(LastVideoFrame, OfAPipeIsNothingRatherThanAWaitForAWriter) {
    TempFolder folder;
    const auto pipe = folder.Path() / "pipe.avi";
    // A named pipe with no writer: opening it for reading in the usual blocking way waits until a
    // writer appears.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(DecodeLastVideoFrame(pipe.string(), kLimit).isNull());
}

}  // namespace
