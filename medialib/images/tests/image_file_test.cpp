/*
 * Checks the file-level entry points: LoadImageFile's choice of reader by upper-cased extension,
 * loading of BMP, PCX and TGA files, the resource kinds B4, B8 and P looked up under a scoped
 * resource root, refusal of pipes and folders, and the RunImageTool command line. EightBit builds
 * a 4 × 2 8-bit DIB whose table entry i has red 255 - i and blue i. Its bottom row holds indices
 * 1–4 and its top row 5–8, which is where the expected colours come from. ResourceFolder and
 * SilentMessages redirect resource lookup and message display only while they live.
 */
#include "medialib/images/image_file.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/cbmp.h"
#include "medialib/images/dib_file.h"
#include "medialib/images/image_tool.h"
#include "medialib/images/pcx_writer.h"
#include "medialib/images/tests/dib_fixtures.h"
#include "medialib/images/tests/image_fixtures.h"
#include "platform/message/message_display.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

namespace {

// For example, index 7 gives RGB(248, 0, 7).
PackedDib EightBit(int colours) {
    std::vector<RGBQUAD> table;
    for (int i = 0; i < colours; ++i)
        table.push_back({static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i), 0});
    return MakeDib(4, 2, 8, table, {1, 2, 3, 4, 5, 6, 7, 8}, BI_RGB, static_cast<std::uint32_t>(colours));
}

// Resources looked up in a folder of the test's own while it lives.
struct ResourceFolder {
    ResourceFolder() {
        std::filesystem::create_directories(folder.path / "bitmap");
        std::filesystem::create_directories(folder.path / "pcx");
    }
    std::string Bitmap(const std::string& name) const {
        return (folder.path / "bitmap" / ResourceFileName(ResourceKind::Bitmap, name)).string();
    }
    TempFolder folder;
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the root points at it and outlives the root.
    ScopedResourceRoot root{folder.path.string()};
};

struct SilentMessages {
    std::vector<std::string> titles;
    // titles is declared before display, so it already exists when the callback is installed. Each
    // shown message records only its title.
    ScopedMessageDisplay display{[this](const std::string& t, const std::string&) { titles.push_back(t); }};
};

TEST(LoadImageFile, ExtensionsAreUpperCasedAndComparedExactly) {
    SilentMessages messages;
    const gdi::HBITMAP sentinel = gdi::CreateBitmap(1, 1, 32);
    // All four names reach the JPEG reader (JPEG and JPG after upper-casing). Each fails on the
    // missing file, shows one message and clears the bitmap.
    for (const char* name : {"/missing/a.Jpeg", "/missing/a.JPEG", "/missing/a.jpeg", "/missing/b.jpg"}) {
        gdi::HBITMAP bitmap = sentinel;
        gdi::HPALETTE palette;
        EXPECT_FALSE(LoadImageFile(name, bitmap, palette)) << name;
        EXPECT_EQ(bitmap, nullptr) << name;
    }
    // Only the JPEG glue shows messages: each of those names took its path.
    EXPECT_EQ(messages.titles.size(), 4u);
    // None of these names reaches a reader, so the bitmap keeps the sentinel and no message is
    // shown.
    for (const char* name : {"/missing/a.jpe", "/missing/a", "/missing/a.png", "/missing/a.b48"}) {
        gdi::HBITMAP bitmap = sentinel;
        gdi::HPALETTE palette;
        EXPECT_FALSE(LoadImageFile(name, bitmap, palette)) << name;
        EXPECT_EQ(bitmap, sentinel) << name;
    }
    EXPECT_EQ(messages.titles.size(), 4u);
    // The dotless ı upper-cases to I, which gives "TIF".
    EXPECT_EQ(ImageExtension("picture.tıf"), "TIF");
}

TEST(LoadImageFile, FilesOfEachKindGiveABitmapAndTheirPalette) {
    TempFolder folder;
    const PackedDib dib = EightBit(256);
    ASSERT_TRUE(WriteDibFile(folder.File("p.bmp"), dib));
    ASSERT_EQ(SavePcxFile(folder.File("p.pcx"), dib, nullptr), 0);
    // An 18-byte TGA header: type 2 at byte 2, width 1 at byte 12, height 1 at byte 14 and 24 bits
    // at byte 16. It is followed by one pixel stored B,G,R as 10,20,30.
    WriteAll(folder.path / "p.tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 10, 20, 30});
    for (const char* file : {"p.bmp", "P.PCX"}) {
        std::string path = folder.File(file);
        // The PCX is renamed to upper case to show that the extension comparison works on the
        // upper-cased name.
        if (std::string(file) == "P.PCX") std::filesystem::rename(folder.path / "p.pcx", path);
        gdi::HBITMAP bitmap;
        gdi::HPALETTE palette;
        ASSERT_TRUE(LoadImageFile(path, bitmap, palette)) << file;
        // Top row, pixel 2 is index 7, so RGB(248, 0, 7).
        EXPECT_EQ(bitmap->GetPixel(2, 0), gdi::RGB(248, 0, 7)) << file;
        ASSERT_TRUE(palette) << file;
        EXPECT_EQ(palette->Size(), 256) << file;
    }
    CBmp tga;
    ASSERT_TRUE(tga.Load(folder.File("p.tga")));
    EXPECT_EQ(tga.Bitmap()->GetPixel(0, 0), gdi::RGB(30, 20, 10));
    EXPECT_FALSE(tga.Palette());
}

// Lower- or mixed-case names find files written under ResourceFileName with upper-case names.
TEST(LoadImageFile, ResourceKindsB4B8AndP) {
    ResourceFolder resources;
    ASSERT_TRUE(WriteDibFile(resources.Bitmap("PLAIN.B4"), EightBit(256)));
    ASSERT_TRUE(WriteDibFile(resources.Bitmap("EIGHT.B8"), EightBit(256)));
    ASSERT_TRUE(WriteDibFile(resources.Bitmap("FEW.B8"), EightBit(16)));
    ASSERT_EQ(
        SavePcxFile((resources.folder.path / "pcx" / ResourceFileName(ResourceKind::Pcx, "PIC.P")).string(),
                    EightBit(256), nullptr),
        0);
    gdi::HBITMAP bitmap;
    gdi::HPALETTE palette;
    ASSERT_TRUE(LoadImageFile("plain.b4", bitmap, palette));
    // Bottom row, pixel 0 is index 1, so RGB(254, 0, 1). A B4 load gives no palette.
    EXPECT_EQ(bitmap->GetPixel(0, 1), gdi::RGB(254, 0, 1));
    EXPECT_FALSE(palette);
    EXPECT_FALSE(LoadImageFile("nosuch.B4", bitmap, palette));
    // A failed load clears the bitmap.
    EXPECT_FALSE(bitmap);

    ASSERT_TRUE(LoadImageFile("Eight.b8", bitmap, palette));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->Size(), 256);
    // Entry 3 has red 255 - 3 = 252 and blue 3.
    EXPECT_EQ(palette->Entries()[3].peRed, 252);
    EXPECT_EQ(palette->Entries()[3].peBlue, 3);
    // A colour table of another size is not a "B8" bitmap.
    EXPECT_FALSE(LoadImageFile("FEW.B8", bitmap, palette));
    EXPECT_FALSE(bitmap);

    ASSERT_TRUE(LoadImageFile("pic.p", bitmap, palette));
    // Top row, pixel 3 is index 8, so RGB(247, 0, 8).
    EXPECT_EQ(bitmap->GetPixel(3, 0), gdi::RGB(247, 0, 8));
    EXPECT_TRUE(palette);
    EXPECT_FALSE(LoadImageFile("other.p", bitmap, palette));
}

// A pipe or folder named like a picture is refused at once by every reader, never waited on.
TEST(LoadImageFile, PipesAndFoldersNamedLikePicturesAreRefused) {
    SilentMessages messages;
    TempFolder folder;
    std::filesystem::create_directory(folder.path / "folder.bmp");
    for (const char* name : {"p.bmp", "p.pcx", "p.tif", "p.tga", "p.jpg", "p.gif", "folder.bmp"}) {
        const std::string path = folder.File(name);
        // Every name except the existing folder becomes a FIFO, readable and writable by the owner
        // only.
        if (!std::filesystem::exists(path)) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        gdi::HBITMAP bitmap;
        gdi::HPALETTE palette;
        EXPECT_FALSE(LoadImageFile(path, bitmap, palette)) << name;
        std::string error;
        // ProbeImage must refuse the same paths and name the reason.
        EXPECT_FALSE(ProbeImage(path, error)) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << name << ": " << error;
    }
}

TEST(ImageTool, InfoConvertAndErrors) {
    TempFolder folder;
    ASSERT_TRUE(WriteDibFile(folder.File("in.bmp"), EightBit(256)));
    std::ostringstream out, err;
    // RunImageTool returns 0 on success, 1 when a read or write fails and 2 for an unknown
    // command.
    EXPECT_EQ(RunImageTool({"info", folder.File("in.bmp")}, out, err), 0);
    EXPECT_EQ(out.str(), "width: 4\nheight: 2\nbits: 8\npalette: 256\n");

    EXPECT_EQ(RunImageTool({"convert", folder.File("in.bmp"), folder.File("out.pcx")}, out, err), 0);
    // out is emptied so that the next check sees only the second info output.
    out.str("");
    EXPECT_EQ(RunImageTool({"info", folder.File("out.pcx")}, out, err), 0);
    // The bitmap is true colour by then, so the PCX has three planes.
    EXPECT_EQ(out.str(), "width: 4\nheight: 2\nbits: 24\npalette: 0\n");
    EXPECT_EQ(RunImageTool({"convert", folder.File("out.pcx"), folder.File("back.bmp")}, out, err), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "back.bmp"));

    err.str("");
    // Seven bytes: a GIF signature with almost nothing after it.
    WriteAll(folder.path / "bad.gif", {'G', 'I', 'F', '8', '9', 'a', 1});
    EXPECT_EQ(RunImageTool({"info", folder.File("bad.gif")}, out, err), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
    EXPECT_EQ(RunImageTool({"convert", folder.File("missing.tga"), folder.File("x.bmp")}, out, err), 1);
    // An output extension with no writer fails, and no file is created.
    EXPECT_EQ(RunImageTool({"convert", folder.File("in.bmp"), folder.File("x.png")}, out, err), 1);
    EXPECT_EQ(RunImageTool({"convert", folder.File("in.bmp"), folder.File("no/such/dir/x.bmp")}, out, err),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "x.png"));
    EXPECT_EQ(RunImageTool({"frobnicate"}, out, err), 2);
}

}  // namespace
