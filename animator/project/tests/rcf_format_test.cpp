/*
 * Tests of the .rcf reader and writer and of the document's row operations. Files for older
 * versions and broken files are built byte by byte with small little-endian helpers. Round trips
 * go through WriteRcf and ReadRcf and then into a document.
 */
#include "animator/project/rcf_format.h"

#include <gtest/gtest.h>

namespace {

std::string U16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string U32(std::uint32_t v) {
    return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16));
}
// Short form only: the size is cast to one byte, so strings built here must stay under 255
// characters.
std::string Counted(const std::string& s) { return static_cast<char>(s.size()) + s; }

TEST(RcfFormat, Version30KeepsCountsAndAbcIsSavedAsZeroUsedAsOne) {
    CReelcraftDoc doc;
    doc.AddImage("/a/one.bmp");
    doc.AddImage("/b/two.bmp");
    doc.AddImage("/c/three.bmp");
    doc.SetCount(0, "4");
    doc.SetCount(1, "abc");
    doc.frameRate = 15;
    doc.depth = 16;
    doc.soundPath = "/s/tune.wav";
    RcfProject saved = ProjectFromDoc(doc);
    EXPECT_EQ(saved.records[1].frames, 0);
    EXPECT_EQ(doc.FramesOf(1), 1);

    auto read = ReadRcf(WriteRcf(saved));
    ASSERT_TRUE(read.project) << read.error;
    CReelcraftDoc loaded;
    // A stale row that ApplyProject must clear away.
    loaded.AddImage("/old/stale.bmp");
    ApplyProject(*read.project, loaded);
    ASSERT_EQ(loaded.RowCount(), 3);
    EXPECT_EQ(loaded.Rows()[0].name, "one.bmp");
    EXPECT_EQ(loaded.Rows()[0].count, "4");
    EXPECT_EQ(loaded.Rows()[1].count, "0");
    EXPECT_EQ(loaded.FramesOf(1), 1);
    EXPECT_EQ(loaded.PathOf("three.bmp"), "/c/three.bmp");
    EXPECT_EQ(loaded.frameRate, 15);
    EXPECT_EQ(loaded.depth, 16);
    EXPECT_EQ(loaded.soundPath, "/s/tune.wav");
}

TEST(RcfFormat, OlderVersionsHaveNoCountsOrNoSound) {
    // Version 20 has a sound path but no per-record counts; the second record has an empty path.
    std::string v20 = Counted("RCFC") + U16(20) + Counted("snd.wav") + U32(2) + U16(12) + U16(8) +
                      Counted("a.bmp") + Counted("/x/a.bmp") + Counted("b.bmp") + Counted("");
    auto read = ReadRcf(v20);
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->soundPath, "snd.wav");
    ASSERT_EQ(read.project->records.size(), 2u);
    EXPECT_EQ(read.project->records[0].frames, 1);
    EXPECT_EQ(read.project->records[1].frames, 1);
    EXPECT_EQ(read.project->frameRate, 12);

    // Version 19 goes straight from the version to the count, with no sound field.
    std::string v19 =
        Counted("RCFC") + U16(19) + U32(1) + U16(10) + U16(24) + Counted("a.bmp") + Counted("/x/a.bmp");
    read = ReadRcf(v19);
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->soundPath, "");
    EXPECT_EQ(read.project->records[0].path, "/x/a.bmp");
}

TEST(RcfFormat, LongStringsUseTheWideLengthForms) {
    RcfProject project;
    project.records.push_back({std::string(300, 'n'), std::string(70000, 'p'), 2});
    std::string bytes = WriteRcf(project);
    // A run of 16 letters locates each string. The 3 bytes before the name are FF and 300 in 16
    // bits, and the 7 before the path are FF, FFFF and 70000.
    std::size_t name = bytes.find(std::string(16, 'n'));
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(bytes.substr(name - 3, 3), "\xFF" + U16(300));
    std::size_t path = bytes.find(std::string(16, 'p'));
    EXPECT_EQ(bytes.substr(path - 7, 7), "\xFF" + U16(0xFFFF) + U32(70000));
    auto read = ReadRcf(bytes);
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->records[0].path.size(), 70000u);
}

TEST(RcfFormat, BadFilesGiveTheirMessageAndNothingElse) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    std::string head = Counted("RCFC") + U16(30) + Counted("");
    // In "count beyond the records", 8 bytes follow the header fields, and 8/6 allows one record,
    // so the count of 3 is refused before any record is read. "huge string length" passes that
    // check with count 1 and fails on its length.
    const Case cases[] = {
        {"empty", "", kUnknownFileFormat},
        {"other magic", Counted("RIFF") + U16(30), kUnknownFileFormat},
        {"newer version", Counted("RCFC") + U16(31) + "anything", kUnsupportedFileVersion},
        {"no version", Counted("RCFC"), kUnknownFileFormat},
        {"huge count", head + U32(0xFFFFFFFF) + U16(10) + U16(24), kUnknownFileFormat},
        {"count beyond the records", head + U32(3) + U16(10) + U16(24) + Counted("a") + Counted("b") + U32(1),
         kUnknownFileFormat},
        {"huge string length", head + U32(1) + U16(10) + U16(24) + "\xFF" + U16(0xFFFF) + U32(0xFFFFFFF0),
         kUnknownFileFormat},
        {"string past the end", Counted("RCFC") + U16(30) + "\x50" + "short", kUnknownFileFormat},
    };
    for (const auto& c : cases) {
        auto read = ReadRcf(c.bytes);
        EXPECT_FALSE(read.project) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
    }
}

TEST(ReelcraftDoc, RowsMoveAndEqualNamesShareTheLastPath) {
    CReelcraftDoc doc;
    // The second x.bmp replaces the first one's table entry.
    for (const char* p : {"/a/x.bmp", "/a/y.bmp", "/a/z.bmp", "/b/x.bmp"}) doc.AddImage(p);
    EXPECT_EQ(doc.PathOf("x.bmp"), "/b/x.bmp");
    auto names = [&] {
        std::string s;
        for (const auto& r : doc.Rows()) s += r.name.substr(0, 1);
        return s;
    };
    EXPECT_EQ(names(), "xyzx");
    // Trace from xyzx. MoveUp(2) swaps rows 2 and 1 to give xzyx. MoveLast(1) rotates zyx to yxz,
    // giving xyxz. MoveFirst(3) brings z to the front. Delete(3) leaves zxy and selects the new
    // last row, 2.
    EXPECT_EQ(doc.MoveUp(0), -1);
    EXPECT_EQ(doc.MoveUp(2), 1);
    EXPECT_EQ(names(), "xzyx");
    EXPECT_EQ(doc.MoveDown(3), -1);
    EXPECT_EQ(doc.MoveLast(1), 3);
    EXPECT_EQ(names(), "xyxz");
    EXPECT_EQ(doc.MoveFirst(3), 0);
    EXPECT_EQ(names(), "zxyx");
    EXPECT_EQ(doc.Delete(3), 2);
    EXPECT_EQ(names(), "zxy");
    EXPECT_EQ(doc.Delete(7), -1);
}

}  // namespace
