/*
 * Tests ImageCache on files in a temporary folder. The fixture writes a 4x3 magenta bitmap with
 * one blue pixel, plus a broken file. Its resolver counts lookups per name, so the tests can check
 * that each name, picture kind and key colour loads once, that failures are remembered, and that
 * high memory load empties the cache.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <fstream>
#include <map>

#include "platform/system/memory_load.h"
#include "runtime/drawing/image_cache.h"

namespace {

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));
        picture.setPixel(1, 1, qRgb(0, 0, 255));
        ASSERT_TRUE(picture.save(Path("pic.bmp").c_str(), "BMP"));
        // The file starts like a bitmap header but holds text, so its name resolves while its
        // loading fails.
        std::ofstream(Path("broken.bmp"), std::ios::binary) << "BM\x10\0\0\0not a bitmap";
    }
    std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

    // Resolves names in the folder and counts how often each was asked for.
    ImageCache MakeCache() {
        return ImageCache([this](const std::string& name) {
            ++asked_[name];
            // An empty path marks a name not found in the folder.
            return std::ifstream(Path(name)).good() ? Path(name) : std::string();
        });
    }

    QTemporaryDir dir_;
    std::map<std::string, int> asked_;
};

TEST_F(ImageCacheTest, LoadsOncePerNameKindAndKeyColour) {
    ImageCache cache = MakeCache();
    CBmp* plain = cache.LoadCachedPicture("pic.bmp");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(cache.LoadCachedPicture("pic.bmp"), plain);
    CMaskBmp* magenta = cache.LoadCachedMaskedPicture("pic.bmp", gdi::RGB(255, 0, 255));
    CMaskBmp* blue = cache.LoadCachedMaskedPicture("pic.bmp", gdi::RGB(0, 0, 255));
    ASSERT_NE(magenta, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(magenta, blue);
    EXPECT_EQ(cache.LoadCachedMaskedPicture("pic.bmp", gdi::RGB(255, 0, 255)), magenta);
    // There are three entries: the plain picture and two masks. Only the three misses ask the
    // resolver; the hits at 254 and 260 do not.
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(asked_["pic.bmp"], 3);
    // The key colour decides the mask: white where the key was.
    EXPECT_EQ(magenta->Mask()->GetPixel(0, 0), gdi::RGB(255, 255, 255));
    EXPECT_EQ(blue->Mask()->GetPixel(0, 0), gdi::RGB(0, 0, 0));
}

TEST_F(ImageCacheTest, AMissingOrBrokenPictureIsAskedForOnlyOnce) {
    ImageCache cache = MakeCache();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.LoadCachedPicture("gone.bmp"), nullptr);
        EXPECT_EQ(cache.LoadCachedPicture("broken.bmp"), nullptr);
        EXPECT_EQ(cache.LoadCachedMaskedPicture("gone.bmp", 0), nullptr);
    }
    // A missing name is asked for once by the plain lookup and once by the masked one. The broken
    // file is asked for once, and nothing is stored for either.
    EXPECT_EQ(asked_["gone.bmp"], 2);  // once per kind
    EXPECT_EQ(asked_["broken.bmp"], 1);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(ImageCacheTest, FullMemoryEmptiesTheCacheBeforeTheNextInsert) {
    ImageCache cache = MakeCache();
    cache.LoadCachedPicture("pic.bmp");
    cache.LoadCachedMaskedPicture("pic.bmp", 0);
    {
        // A load of 89 leaves the cache alone, so the third entry is added.
        ScopedMemoryLoad load(89);
        cache.LoadCachedMaskedPicture("pic.bmp", 1);
        EXPECT_EQ(cache.Size(), 3u);
    }
    ScopedMemoryLoad load(90);
    EXPECT_NE(cache.LoadCachedPicture("pic.bmp"), nullptr);  // a hit inserts nothing
    EXPECT_EQ(cache.Size(), 3u);
    // At 90, this miss empties the three entries before storing its own, leaving 1.
    EXPECT_NE(cache.LoadCachedMaskedPicture("pic.bmp", 2), nullptr);
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
