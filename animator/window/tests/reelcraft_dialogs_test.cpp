/*
 * Drives the Logo, Merge and AVI settings dialogs directly, replacing their file and colour
 * pickers with lambdas so no native dialog opens. Each test checks which controls become enabled
 * as boxes are ticked or paths are given, then reads back the options the dialog returns.
 */
#include "animator/window/avi_settings_dlg.h"
#include "animator/window/logo_dlg.h"
#include "animator/window/merge_dlg.h"
#include "animator/window/tests/window_test_support.h"
#include "medialib/buttons/bmp_btn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace window_testing;

TEST(LogoDlg, EnablingFollowsTheTwoBoxesAndOkGivesTheValues) {
    App();
    LogoOptions options;
    CLogoDlg dialog(options);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Company Logo"));
    EXPECT_EQ(dialog.LogoButton()->Caption(), "U:<LOGO~");
    // With Transparent unticked the colour button starts disabled; ticking it enables the colour
    // button and the From Logo box.
    EXPECT_FALSE(dialog.ColourButton()->isEnabled());
    dialog.TransparentBox()->setChecked(true);
    EXPECT_TRUE(dialog.ColourButton()->isEnabled());
    EXPECT_TRUE(dialog.FromLogoBox()->isEnabled());
    // Unticking Use Logo disables the position edit and both transparency controls, even though
    // Transparent is still ticked.
    dialog.UseLogoBox()->setChecked(false);
    EXPECT_FALSE(dialog.XEdit()->isEnabled());
    EXPECT_FALSE(dialog.TransparentBox()->isEnabled());
    EXPECT_FALSE(dialog.ColourButton()->isEnabled());
    dialog.UseLogoBox()->setChecked(true);

    dialog.chooseLogoFile = [] { return std::string("/pics/logo.bmp"); };
    dialog.chooseColour = [](gdi::COLORREF& c) {
        c = gdi::RGB(255, 0, 255);
        return true;
    };
    // The logo button is a CBmpBtn fired through its own Click; the colour button is a plain
    // button fired with click.
    dialog.LogoButton()->Click();
    dialog.ColourButton()->click();
    dialog.XEdit()->setValue(5);
    LogoOptions chosen = dialog.Options();
    EXPECT_EQ(chosen.file, "/pics/logo.bmp");
    // After the pick, the button caption carries the chosen path.
    EXPECT_EQ(dialog.LogoButton()->Caption(), "U:/pics/logo.bmp~");
    EXPECT_EQ(chosen.transparent, gdi::RGB(255, 0, 255));
    EXPECT_TRUE(chosen.useTransparent);
    EXPECT_EQ(chosen.x, 5);
}

TEST(MergeDlg, DoItNeedsBothInputsAndAnOutput) {
    App();
    auto folder = pipeline_testing::FreshFolder("merge_dlg");
    std::ofstream(folder / "a.avi") << "a";
    std::ofstream(folder / "b.wav") << "b";
    CMergeDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Merge AVI with AVI / MIDI / WAV"));
    EXPECT_FALSE(dialog.DoItButton()->isEnabled());
    // The picker is told which step asked: 0 and 1 are the inputs, 2 is the output.
    dialog.choosePath = [&](int step) {
        const char* names[] = {"a.avi", "b.wav", "out.avi"};
        return (folder / names[step]).string();
    };
    dialog.StepButton(0)->click();
    dialog.StepButton(2)->click();
    // With only the first input and the output chosen, Do It stays disabled.
    EXPECT_FALSE(dialog.DoItButton()->isEnabled());
    dialog.StepButton(1)->click();
    EXPECT_TRUE(dialog.DoItButton()->isEnabled());
    EXPECT_EQ(dialog.StepButton(1)->text().toStdString(), (folder / "b.wav").string());
    // The inputs must exist: pointing the first at a missing file disables Do It again, while
    // out.avi was never created and still counted.
    dialog.SetPath(0, (folder / "absent.avi").string());
    EXPECT_FALSE(dialog.DoItButton()->isEnabled());
}

TEST(AviSettingsDlg, ChoiceListAndOptions) {
    App();
    avi::CompressOptions options;
    CAviSettingsDlg dialog(options);
    // Index 2 of the list is Motion JPEG.
    ASSERT_GE(dialog.CompressorList()->count(), 4);
    EXPECT_EQ(dialog.CompressorList()->currentText(), QStringLiteral("Microsoft Video 1"));
    dialog.CompressorList()->setCurrentIndex(2);
    auto chosen = dialog.Options();
    // With that choice the returned options carry key frames every 20 and quality 10000.
    EXPECT_EQ(chosen.handler, avi::kMotionJpeg);
    EXPECT_EQ(chosen.keyFrameEvery, 20);
    EXPECT_EQ(chosen.quality, 10000);
}

}  // namespace
