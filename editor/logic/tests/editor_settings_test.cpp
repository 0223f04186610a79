/*
 * Tests loading and saving editor settings to an INI file in a temporary folder. Each fixture test
 * gets its own QTemporaryDir, and Ini() names the settings file inside it, so a missing file,
 * hand-written contents and a save followed by a load are each checked in isolation. Saving takes
 * both the current settings and the ones loaded earlier, and one test shows that only keys that
 * differ between them are written, apart from the window position.
 */
#include "editor/logic/editor_settings.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QSettings>
#include <QTemporaryDir>

#include <fstream>

namespace {

class EditorSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path Ini() const {
        return std::filesystem::path(dir_.path().toStdString()) / kSettingsFileName;
    }
    // Replaces the whole file; the temporary ofstream is flushed and closed at the end of the
    // statement, so a load on the next line sees the text.
    void WriteIni(const std::string& text) const { std::ofstream(Ini()) << text; }
    QTemporaryDir dir_;
};

TEST_F(EditorSettingsTest, DefaultsWithoutFile) {
    const EditorSettings settings = LoadEditorSettings(Ini());
    EXPECT_EQ(settings, EditorSettings());
    EXPECT_EQ(settings.pageSetup.header, "File: &f");
    EXPECT_EQ(settings.pageSetup.footer, "Page: &p");
    EXPECT_FALSE(settings.font.IsSet());
}

TEST_F(EditorSettingsTest, RoundTrip) {
    EditorSettings settings;
    settings.windowPos = WindowPlacement{2, 3, -1, -1, 0, 0, 10, 20, 810, 620};
    settings.showCmd = kShowNormal;
    settings.wordWrap = true;
    settings.tabStops = 16;
    settings.font = {-13, 700, true, false, 49, 0, "Liberation Mono"};
    settings.printFont = {-11, 400, false, true, 34, 1, "Liberation Serif"};
    settings.pageSetup = {"Script &f, %d.%m.%Y", "- &p -", 1, 0};
    ASSERT_TRUE(SaveEditorSettings(Ini(), settings, EditorSettings()));
    EXPECT_EQ(LoadEditorSettings(Ini()), settings);
}

// A placement needs exactly ten comma-separated integers: nine values, or a tenth that is not a
// number, yield no placement at all.
TEST_F(EditorSettingsTest, ShortWindowPosIsIgnored) {
    WriteIni("[Settings]\nWindowPos=\"0,1,-1,-1,0,0,10,20,810\"\n");
    EXPECT_FALSE(LoadEditorSettings(Ini()).windowPos);
    EXPECT_FALSE(ParseWindowPlacement("0,1,-1,-1,0,0,10,20,810,x"));
    EXPECT_EQ(FormatWindowPlacement(*ParseWindowPlacement("0,1,-1,-1,0,0,10,20,810,620")),
              "0,1,-1,-1,0,0,10,20,810,620");
}

// A zero height makes the whole font unset, so Weight and FaceName in the same group are not read,
// while the print font's 40-character face name comes back cut to 31 characters.
TEST_F(EditorSettingsTest, FontHeightZeroIsUnsetAndHidesOtherKeys) {
    WriteIni("[Font]\nHeight=0\nWeight=700\nFaceName=Arial\n[PrintFont]\nHeight=-12\nFaceName=" +
             std::string(40, 'F') + "\n");
    const EditorSettings settings = LoadEditorSettings(Ini());
    EXPECT_EQ(settings.font, FontSetting());
    EXPECT_EQ(settings.printFont.height, -12);
    EXPECT_EQ(settings.printFont.faceName, std::string(31, 'F'));
}

// Only TabStops differs between loaded and current, so the WordWrap written meanwhile stays 0 and
// WindowPos is written although it is new; ShowCmd and the font keys are left out.
TEST_F(EditorSettingsTest, WritesOnlyWhatChangedButAlwaysWindowPos) {
    WriteIni("[Settings]\nTabStops=8\nWordWrap=1\n");
    const EditorSettings loaded = LoadEditorSettings(Ini());
    // Another copy of the editor changes the word wrap meanwhile; ours did not touch it.
    WriteIni("[Settings]\nTabStops=8\nWordWrap=0\n");
    // Same size: a change inside one tick of the file clock would look like no change at all.
    std::filesystem::last_write_time(Ini(),
                                     std::filesystem::last_write_time(Ini()) + std::chrono::seconds(2));
    EditorSettings current = loaded;
    current.tabStops = 12;
    current.windowPos = WindowPlacement{0, 1, -1, -1, 0, 0, 1, 2, 3, 4};
    ASSERT_TRUE(SaveEditorSettings(Ini(), current, loaded));
    QSettings ini(QString::fromStdString(Ini().string()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Settings/WordWrap").toInt(), 0);
    EXPECT_EQ(ini.value("Settings/TabStops").toInt(), 12);
    EXPECT_TRUE(ini.contains("Settings/WindowPos"));
    EXPECT_FALSE(ini.contains("Settings/ShowCmd"));
    EXPECT_FALSE(ini.contains("Font/Height"));
}

// Tab stops are accepted from 1 to 16 characters at 4 units each, so 16 gives 64; 0 or 17 gives no
// value.
TEST(TabStops, RangeIsOneToSixteenCharacters) {
    EXPECT_FALSE(TabStopUnits(0));
    EXPECT_EQ(TabStopUnits(1), 4);
    EXPECT_EQ(TabStopUnits(16), 64);
    EXPECT_FALSE(TabStopUnits(17));
}

}  // namespace
