/*
 * Tests the file dialog's preview pane. A monochrome bitmap and a 24-bit bitmap are written to a
 * temporary folder, and the test checks the size and colour lines each one gives. It then checks
 * that unticking the show box blanks the picture and the lines, and that a path with no image
 * shows no picture.
 */
#include "editor/app/preview_file_dialog.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

namespace {

TEST(PreviewFileDialogTest, ShowsSizeAndColoursUntilUnticked) {
    test_application::Get<QApplication>("editor_app_tests");
    QTemporaryDir dir;
    const QString mono = dir.filePath("mono.bmp");
    QImage image(8, 4, QImage::Format_Mono);
    // fill(1) sets every pixel to index 1, so the monochrome bitmap holds defined data before it
    // is saved.
    image.fill(1);
    ASSERT_TRUE(image.save(mono, "BMP"));
    const QString colour = dir.filePath("colour.bmp");
    ASSERT_TRUE(QImage(5, 3, QImage::Format_RGB888).save(colour, "BMP"));

    PreviewFileDialog dialog(nullptr, "Open Tavrin Script", dir.path(), "All files (*)");
    dialog.ShowPreview(mono);
    EXPECT_EQ(dialog.Lines(),
              (QStringList{"Width: 8 pixels", "Height: 4 pixels", "Colours: 2 (monocromatic)", ""}));
    dialog.ShowPreview(colour);
    EXPECT_EQ(dialog.Lines()[2], "Colours: 16 millions");
    // Unticking blanks the lines even though the colour bitmap was the last one shown.
    dialog.ShowBox()->setChecked(false);
    EXPECT_TRUE(dialog.Picture().isNull());
    EXPECT_EQ(dialog.Lines()[0], "");
    // This file is never created, so there is nothing to load.
    dialog.ShowPreview(dir.filePath("notes.txt"));
    EXPECT_TRUE(dialog.Picture().isNull());
    dialog.ShowBox()->setChecked(true);  // remembered for the process: put it back
}

}  // namespace
