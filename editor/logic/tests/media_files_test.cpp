/*
 * Tests how media files are located and copied: the media folder is read from the script text and
 * joined to the script's own folder, a chosen file is turned into a path relative to that folder,
 * and CopyMediaFile reports whether the copy worked.
 */
#include "editor/logic/media_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

namespace {

TEST(MediaFilesTest, MediaFolderIsTheQuotedTextAfterTheFirstMediaLetters) {
    EXPECT_EQ(GetMediaFolder(u"<APP NAME = \"x\" MEDIA = \"Media\">", "/p/show.tvs"), "/p/Media");
    // A comment mentioning multimedia comes first: the next quoted text after it is taken.
    EXPECT_EQ(GetMediaFolder(u"// multimedia show\n<APP NAME = \"Demo\" MEDIA = \"Media\">", "/p/a.tvs"),
              "/p/Demo");
    // Backslashes inside the quoted folder become forward slashes once joined to the script's
    // folder.
    EXPECT_EQ(GetMediaFolder(u"<APP media=\"Sub\\Pics\">", "/p/a.tvs"), "/p/Sub/Pics");
    EXPECT_EQ(GetMediaFolder(u"<APP NAME = \"x\">", "/p/a.tvs"), std::nullopt);
    EXPECT_EQ(GetMediaFolder(u"<APP MEDIA = \"unclosed>", "/p/a.tvs"), std::nullopt);
    EXPECT_EQ(GetMediaFolder(u"<APP MEDIA = \"Media\">", ""), std::nullopt);  // untitled
}

TEST(MediaFilesTest, ChosenFileRelativeToTheMediaFolder) {
    // Folders match without regard to case and the result comes back lowercased with backslash
    // separators; the folder must match whole path parts, so mediafiles is not inside media.
    EXPECT_EQ(MediaRelativePath("/p/Media/Pics/Logo.BMP", "/p/MEDIA"), "pics\\logo.bmp");
    EXPECT_EQ(DoubledBackslashes(*MediaRelativePath("/p/Media/Pics/Logo.BMP", "/p/Media")),
              "pics\\\\logo.bmp");
    EXPECT_EQ(MediaRelativePath("/p/media/a.wav", "/p/media/"), "a.wav");
    EXPECT_EQ(MediaRelativePath("/p/other/a.wav", "/p/media"), std::nullopt);
    EXPECT_EQ(MediaRelativePath("/p/mediafiles/a.wav", "/p/media"), std::nullopt);
}

TEST(MediaFilesTest, KindsAndImageExtensions) {
    EXPECT_EQ(MediaFileKindOf(MediaKind::Sound).defaultExtension, "wav");
    EXPECT_TRUE(IsImageExtension(MediaFileKindOf(MediaKind::Image).defaultExtension));
    EXPECT_TRUE(IsImageExtension(u"JPEG"));
    EXPECT_FALSE(IsImageExtension(MediaFileKindOf(MediaKind::Animation).defaultExtension));
}

TEST(MediaFilesTest, CopyReportsAFailure) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // The sample holds a zero byte, so the comparison also shows the copy is byte for byte.
    std::ofstream(folder / "in.wav", std::ios::binary) << std::string("RIFF\0data", 9);
    ASSERT_TRUE(CopyMediaFile(folder / "in.wav", folder / "out.wav"));
    std::ifstream copied(folder / "out.wav", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), std::string("RIFF\0data", 9));
    // A missing source and a destination folder that does not exist both give false.
    EXPECT_FALSE(CopyMediaFile(folder / "missing.wav", folder / "x.wav"));
    EXPECT_FALSE(CopyMediaFile(folder / "in.wav", folder / "no" / "such" / "x.wav"));
}

}  // namespace
