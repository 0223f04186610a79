/*
 * Tests of the settings file: defaults with no file, values read back from a written file, and
 * recorded values surviving a save and a fresh Open.
 */
#include "animator/project/reelcraft_settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Removes whatever an earlier run left, so each test starts from an empty folder.
std::filesystem::path Folder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("tavrin_reelcraft_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ReelcraftSettings, MissingFileKeepsEveryDefault) {
    CReelcraftSettings settings;
    // The folder was just emptied, so the file cannot exist.
    settings.Open(Folder("missing") / "Reelcraft.ini");
    CReelcraftDoc doc;
    // A value that ReadInto must overwrite with the default 10.
    doc.frameRate = 3;
    EXPECT_TRUE(settings.ReadInto(doc).empty());
    EXPECT_EQ(doc.frameRate, 10);
    EXPECT_EQ(doc.depth, 24);
    EXPECT_EQ(doc.screenColor, gdi::RGB(192, 192, 192));
    EXPECT_TRUE(doc.frameImages);
    EXPECT_FALSE(doc.autoRun);
    EXPECT_TRUE(doc.logo.useLogo);
    EXPECT_FALSE(doc.logo.useTransparent);
    EXPECT_EQ(doc.logo.file, "<LOGO");
    EXPECT_EQ(doc.logo.transparent, gdi::RGB(0, 0, 0));
}

TEST(ReelcraftSettings, ValuesAndImagesUpToTheFirstMissingKey) {
    auto path = Folder("values") / "Reelcraft.ini";
    // Images has keys 0, 1 and 3, so the gap at 2 ends the list after two paths.
    std::ofstream(path)
        << "[General]\nFPS=25\nBPP=16\nScreenColor=1,2,3\nFrameImages=0\nSound=/s.wav\nAuto=1\n"
           "Output=/o.avi\n[Logo]\nbUseLogo=0\nnXPos=7\nnYPos=9\ncrTrans=255,0,128\n"
           "sLogoFile=/l.bmp\n[Images]\n0=/i/a.bmp\n1=/i/b.bmp\n3=/i/d.bmp\n";
    CReelcraftSettings settings;
    settings.Open(path);
    CReelcraftDoc doc;
    auto images = settings.ReadInto(doc);
    EXPECT_EQ(images, (std::vector<std::string>{"/i/a.bmp", "/i/b.bmp"}));
    EXPECT_EQ(doc.frameRate, 25);
    EXPECT_EQ(doc.depth, 16);
    EXPECT_EQ(doc.screenColor, gdi::RGB(1, 2, 3));
    EXPECT_FALSE(doc.frameImages);
    EXPECT_TRUE(doc.autoRun);
    EXPECT_EQ(doc.outputPath, "/o.avi");
    EXPECT_EQ(doc.soundPath, "/s.wav");
    EXPECT_FALSE(doc.logo.useLogo);
    EXPECT_EQ(doc.logo.x, 7);
    EXPECT_EQ(doc.logo.y, 9);
    EXPECT_EQ(doc.logo.transparent, gdi::RGB(255, 0, 128));
    EXPECT_EQ(doc.logo.file, "/l.bmp");
}

TEST(ReelcraftSettings, RecordedValuesAreWrittenOnSave) {
    auto path = Folder("save") / "Reelcraft.ini";
    CReelcraftSettings settings;
    settings.Open(path);
    LogoOptions logo;
    logo.useTransparent = true;
    logo.x = 12;
    logo.transparent = gdi::RGB(10, 20, 30);
    // The file did not exist at Open, so after Save it holds only the keys recorded here.
    settings.RecordLogo(logo);
    settings.RecordScreenColor(gdi::RGB(0, 0, 255));
    settings.RecordFrameImages(false);
    settings.RecordImportPath("/imports");
    ASSERT_TRUE(settings.Save());
    // A second object opens the saved file, so these values come from disk, not from memory.
    CReelcraftSettings again;
    again.Open(path);
    CReelcraftDoc doc;
    again.ReadInto(doc);
    EXPECT_TRUE(doc.logo.useTransparent);
    EXPECT_EQ(doc.logo.x, 12);
    EXPECT_EQ(doc.logo.transparent, gdi::RGB(10, 20, 30));
    EXPECT_EQ(doc.screenColor, gdi::RGB(0, 0, 255));
    EXPECT_FALSE(doc.frameImages);
    EXPECT_EQ(doc.importFolder, "/imports");
    // Checks the stored text form: r,g,b without spaces.
    EXPECT_EQ(*again.Store().ReadString("General", "ScreenColor"), "0,0,255");
}

}  // namespace
