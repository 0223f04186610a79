#pragma once

// Pixel-exact comparison of a drawn picture with an expected PNG kept beside the tests.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace expected_image {

// Compares actual with <folder>/expected/<name>.png after converting both to format. With
// TAVRIN_UPDATE_EXPECTED=1 in the environment the expected image is written instead, to be looked
// at before it is committed.
inline void Expect(const QImage& actual, const QString& folder, const std::string& name,
                   QImage::Format format) {
    const QString path = folder + "/expected/" + QString::fromStdString(name) + ".png";
    const char* update = std::getenv("TAVRIN_UPDATE_EXPECTED");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(actual.save(path)) << path.toStdString();
        return;
    }
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "missing " << path.toStdString();
    const QImage a = actual.convertToFormat(format);
    const QImage e = expected.convertToFormat(format);
    ASSERT_EQ(a.size(), e.size()) << name;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != e.pixel(x, y);
    EXPECT_EQ(differing, 0) << name << ": pixels differ from " << path.toStdString();
}

}  // namespace expected_image
