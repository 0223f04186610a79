/*
 * Checks the bundled sample against the code that makes it. Every generated media file in the
 * build folder must equal, byte for byte, what the demo_media and demo_clips generators return
 * now; each clip is also written afresh to a scratch folder for the comparison. The sample script
 * must scan without errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "resources/samples/demo_clips.h"
#include "resources/samples/demo_media.h"
#include "script/script_reader.h"

namespace {

const std::string kDemo = std::string(TAVRIN_SOURCE_DIR) + "/resources/samples/Demo/";
// Where the build puts the show and the media its generator made.
const std::string kBuiltMedia = std::string(TAVRIN_BIN_DIR) + "/Samples/Demo/Media/";

// Reads the whole file as bytes. A missing file gives an empty string, which then fails the
// comparison with a generator's output.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DemoSample, BuiltMediaIsWhatOurGeneratorMakes) {
    EXPECT_EQ(ReadFile(kBuiltMedia + "sunset.bmp"), MakeSunsetBmp());
    EXPECT_EQ(ReadFile(kBuiltMedia + "chime.wav"), MakeChimeWav());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(ReadFile(kBuiltMedia + "tile" + std::to_string(k) + ".bmp"), MakeTileBmp(k)) << k;
    EXPECT_EQ(ReadFile(kBuiltMedia + "tune.mid"), MakeTuneMid());
    EXPECT_EQ(ReadFile(kBuiltMedia + "panorama.bmp"), MakePanoramaBmp());
    // lakeside.bmp is the step-4 copy of the panorama, 320 x 180.
    EXPECT_EQ(ReadFile(kBuiltMedia + "lakeside.bmp"), MakePanoramaBmp(4));
    // The clips go through the video compressor: written again, they come out the same.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "demo_sample_clips";
    std::filesystem::create_directories(scratch);
    for (auto [name, clip] :
         {std::pair{"bounce.avi", DemoClip::Bounce}, std::pair{"voyage.avi", DemoClip::Voyage}}) {
        ASSERT_EQ(WriteClipAvi(clip, scratch / name), 0) << name;
        const std::string built = ReadFile(kBuiltMedia + name);
        // This size floor is needed because two empty files would also compare equal.
        EXPECT_GT(built.size(), 1000u) << name;
        EXPECT_EQ(ReadFile((scratch / name).string()), built) << name;
    }
    std::filesystem::remove_all(scratch);
}

TEST(DemoSample, ScriptScansWithoutError) {
    CScriptReader reader;
    RecordingErrorReport report;
    reader.SetErrorReport(&report);
    ASSERT_TRUE(reader.OpenScript(kDemo + "demo.tvs", false));
    // The streamed message, and so errors.front(), is only evaluated when the expectation fails.
    EXPECT_FALSE(report.HasError()) << report.errors.front().Text();
    EXPECT_GT(reader.Tokens().Count(), 200);
}

}  // namespace
