// The transition pictures of the manual: the middle step of an effect from one screen to another.

#include <gtest/gtest.h>

#include <QImage>

#include "resources/manual/tools/middle_step.h"
#include "script/token_kind.h"

namespace {

// Makes a solid screen of one colour in the same 32-bit RGB format that MiddleStepPicture paints
// into.
QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Counts the top-row pixels equal to colour; for a wipe between two solid screens, each one marks
// a column that already shows the new screen.
int NewColumns(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, 0) == colour;
    return count;
}

}  // namespace

// Half of 40 columns is 20: the white pixel at x = 0 and the dark one at x = 39 show that a
// rightward wipe uncovers from the left edge.
TEST(MiddleStep, AWipeHasRevealedHalfOfThePictureFromItsSide) {
    const QRgb white = qRgb(255, 255, 255);
    const QImage picture =
        MiddleStepPicture(Filled(40, 8, qRgb(0, 0, 0)), Filled(40, 8, white), Kind::FastWipeRight);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(NewColumns(picture, white), 20);
    EXPECT_EQ(picture.pixel(0, 0), white);
    EXPECT_NE(picture.pixel(39, 0), white);
}

TEST(MiddleStep, EveryEffectShowsBothScreens) {
    const QRgb white = qRgb(255, 255, 255);
    const QImage from = Filled(64, 48, qRgb(0, 0, 0));
    const QImage to = Filled(64, 48, white);
    for (int kind = Kind::SlowDissolve; kind <= Kind::FastWipeLeft; ++kind) {
        const QImage picture = MiddleStepPicture(from, to, kind);
        ASSERT_FALSE(picture.isNull()) << kind;
        int revealed = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) revealed += picture.pixel(x, y) == white;
        // Strictly between none and all 3072 pixels, so the picture is neither the old screen
        // alone nor the new one.
        EXPECT_GT(revealed, 0) << kind;
        EXPECT_LT(revealed, 64 * 48) << kind;
    }
}

TEST(MiddleStep, MismatchedScreensOrAWordThatIsNoEffectGiveNoPicture) {
    EXPECT_TRUE(MiddleStepPicture(Filled(4, 4, 0), Filled(5, 4, 0), Kind::FastDissolve).isNull());
    EXPECT_TRUE(MiddleStepPicture(Filled(4, 4, 0), Filled(4, 4, 0), Kind::None).isNull());
}
