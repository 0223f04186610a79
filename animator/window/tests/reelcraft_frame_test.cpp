/*
 * Exercises CReelcraftFrame in-process against a fresh program folder with three 32x24 pictures,
 * one new frame per test from the fixture. Tests call the path-taking commands directly, click
 * panel widgets, and use RunEvents wherever the event loop must run, as for the first paint or the
 * unattended timer. RecordedMessages collects message texts instead of showing them, so tests can
 * assert on errors.
 */
#include "animator/window/reelcraft_frame.h"
#include "animator/project/rcf_format.h"
#include "animator/window/player_window.h"
#include "animator/window/reelcraft_panel.h"
#include "animator/window/reelcraft_view.h"
#include "animator/window/tests/window_test_support.h"
#include "medialib/buttons/bmp_btn.h"
#include "platform/avi/avi_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace window_testing;

// Runs the event loop for a while, as the running program would.
void RunEvents(int ms) {
    // Processing events in 10 ms slices until ms have passed lets timers such as the 100 ms
    // unattended one fire.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class FrameTest : public ::testing::Test {
protected:
    // App comes first because widgets need a QApplication.
    void SetUp() override {
        App();
        // The folder is named after the running test, so each test writes into its own fresh
        // folder.
        folder = ProgramFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        frame = std::make_unique<CReelcraftFrame>(folder);
    }
    // Imports p<n>.bmp for each n, in the order given.
    void Import(std::initializer_list<int> pictures) {
        QStringList paths;
        for (int n : pictures)
            paths << QString::fromStdString((folder / ("p" + std::to_string(n) + ".bmp")).string());
        frame->ImportImages(paths);
    }
    // The cell must hold an item, since QTableWidget::item returns null for an empty cell.
    QString Cell(int row, int column) { return frame->Panel()->Grid()->item(row, column)->text(); }

    // Declared before frame, so it is destroyed after it and the recording display covers the
    // frame's whole life.
    RecordedMessages messages;
    std::filesystem::path folder;
    std::unique_ptr<CReelcraftFrame> frame;
};

TEST_F(FrameTest, PanelShowsTheGridAndItsButtonsMoveRows) {
    QTableWidget* grid = frame->Panel()->Grid();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Image            "));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Frames"));
    // With no rows, Save and Create AVI both start disabled.
    EXPECT_FALSE(frame->Action("Save")->isEnabled());
    EXPECT_FALSE(frame->Action("CreateAvi")->isEnabled());
    Import({0, 1, 2});
    EXPECT_TRUE(frame->Action("Save")->isEnabled());
    // The count pane right-aligns in four characters ("%4d"); the size pane pads as "%4dx%-4d",
    // giving "  32x24  ".
    EXPECT_EQ(frame->ImageCountText(), QStringLiteral("   3"));
    EXPECT_EQ(frame->Panel()->SelectedRow(), 0);
    EXPECT_EQ(frame->View()->ShownName(), "p0.bmp");
    EXPECT_EQ(frame->ImageSizeText(), QStringLiteral("  32x24  "));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    // Editing a count cell writes into the document through the panel's itemChanged handler.
    grid->item(0, 1)->setText(QStringLiteral("7"));
    EXPECT_EQ(frame->Doc().Rows()[0].count, "7");

    // Last moves selected row 0 with its count to row 2, and the selection follows it.
    frame->Panel()->Button(3)->Click();  // Last
    EXPECT_EQ(Cell(2, 0), QStringLiteral("p0.bmp"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("7"));
    EXPECT_EQ(frame->Panel()->SelectedRow(), 2);
    frame->Panel()->Button(0)->Click();  // Up
    EXPECT_EQ(Cell(1, 0), QStringLiteral("p0.bmp"));
    // Delete removes the selected row, which Up left at row 1.
    frame->Panel()->Button(4)->Click();  // Delete
    EXPECT_EQ(frame->Doc().RowCount(), 2);
    EXPECT_EQ(frame->ImageCountText(), QStringLiteral("   2"));
}

TEST_F(FrameTest, DepthRadiosAndTheSoundBox) {
    frame->Panel()->DepthRadio(1)->click();
    EXPECT_EQ(frame->Doc().depth, 16);
    frame->Panel()->DepthRadio(0)->click();
    EXPECT_EQ(frame->Doc().depth, 8);
    EXPECT_TRUE(frame->Panel()->SoundBox()->isHidden());
    frame->AttachSound((folder / "tune.wav").string());
    EXPECT_FALSE(frame->Panel()->SoundBox()->isHidden());
    EXPECT_EQ(frame->Panel()->SoundBox()->text(), QStringLiteral("tune.wav"));
    // Create AVI is enabled with no images at all once a sound is attached.
    EXPECT_TRUE(frame->Action("CreateAvi")->isEnabled()) << "a sound alone enables Create AVI";
    // Clicking the ticked box detaches the sound and hides the box again.
    frame->Panel()->SoundBox()->click();
    EXPECT_TRUE(frame->Doc().soundPath.empty());
    EXPECT_TRUE(frame->Panel()->SoundBox()->isHidden());
}

TEST_F(FrameTest, ProjectsSaveAndOpenAndBadFilesSayWhy) {
    Import({0, 1});
    frame->Panel()->Grid()->item(1, 1)->setText(QStringLiteral("3"));
    auto project = (folder / "show.rcf").string();
    ASSERT_TRUE(frame->SaveProject(project));
    frame->NewProject();
    EXPECT_EQ(frame->Doc().RowCount(), 0);
    ASSERT_TRUE(frame->OpenProject(project));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(frame->RecentFiles().value(0).toStdString(), project);
    EXPECT_TRUE(messages.texts.empty());

    // The first file is rejected as an unknown format and leaves the project with no rows; the
    // second gets past that check and is refused as an unsupported version, one message for each
    // failure.
    std::ofstream(folder / "bad.rcf") << "\x04RIFF";
    EXPECT_FALSE(frame->OpenProject((folder / "bad.rcf").string()));
    EXPECT_EQ(frame->Doc().RowCount(), 0);
    std::ofstream(folder / "new.rcf") << std::string("\x04RCFC\x1F\x00", 7);
    EXPECT_FALSE(frame->OpenProject((folder / "new.rcf").string()));
    EXPECT_EQ(messages.texts, (std::vector<std::string>{kUnknownFileFormat, kUnsupportedFileVersion}));
}

TEST_F(FrameTest, SettingsFileIsReadWhenTheViewIsFirstDrawn) {
    auto ini = folder / "run.ini";
    // The keys are 0, 1 and 3, yet only two rows result: the entry after the missing key 2 is not
    // added.
    std::ofstream(ini) << "[General]\nScreenColor=0,0,255\n[Images]\n0=" << (folder / "p0.bmp").string()
                       << "\n1=" << (folder / "p1.bmp").string() << "\n3=" << (folder / "p2.bmp").string()
                       << "\n";
    // An ini path is only remembered; nothing is read until the view paints.
    frame->OpenCommandLineFile(ini.string());
    EXPECT_EQ(frame->Doc().RowCount(), 0) << "an ini file is no project";
    frame->show();
    RunEvents(50);
    // Drawing the view reads the settings, once.
    QImage shot = frame->View()->grab().toImage();
    // Events run after the grab so whatever the first paint set off completes before the checks.
    RunEvents(10);
    EXPECT_EQ(frame->Doc().RowCount(), 2);
    EXPECT_EQ(frame->Doc().screenColor, gdi::RGB(0, 0, 255));
    shot = frame->View()->grab().toImage();
    // Pixel (1, 1) lies outside the centred picture, so it shows the new screen colour.
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0, 0, 255));
}

TEST_F(FrameTest, PasteWritesANumberedImageAfterTheSelectedRow) {
    Import({0, 1});
    // With the logo off, the pasted pixel reads back as exactly the clipboard colour.
    frame->ApplyLogo(LogoOptions{.useLogo = false});
    frame->Panel()->SelectRow(0);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QApplication::clipboard()->setImage(image);
    // The pasted image goes after selected row 0, becoming row 1 and the selection, and is written
    // as Images/Image0.bmp.
    frame->Paste();
    EXPECT_TRUE(std::filesystem::exists(folder / "Images" / "Image0.bmp"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Image0.bmp"));
    EXPECT_EQ(frame->Panel()->SelectedRow(), 1);
    // (4, 3) is the middle of the 8x6 pasted image.
    EXPECT_EQ(frame->View()->Picture()->GetPixel(4, 3), gdi::RGB(10, 200, 30));
    frame->Panel()->SelectRow(2);  // the last row: the next paste goes to the end
    frame->Paste();
    // Numbering continues, so the second paste is Image1.bmp.
    EXPECT_EQ(Cell(3, 0), QStringLiteral("Image1.bmp"));
}

// An installed program folder is read-only: what the animator writes goes to its data folder.
TEST_F(FrameTest, PastedImagesGoToTheDataFolder) {
    const std::filesystem::path programs = folder / "programs";
    const std::filesystem::path data = folder / "data";
    // A second frame with separate program and data folders, alongside the fixture's frame.
    CReelcraftFrame split(programs, data);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    QApplication::clipboard()->setImage(image);
    split.Paste();
    EXPECT_TRUE(std::filesystem::exists(data / "Images" / "Image0.bmp"));
    // No Images folder is made under the program folder.
    EXPECT_FALSE(std::filesystem::exists(programs / "Images"));
}

TEST_F(FrameTest, CreateAviWritesTheFileAndOpensThePlayer) {
    Import({0, 1});
    // Counts 1 and 2 make three frames in the written AVI.
    frame->Panel()->Grid()->item(1, 1)->setText(QStringLiteral("2"));
    avi::CompressOptions raw;
    raw.handler = avi::kUncompressed;
    // The options are set before creating and replace the default codec choice.
    frame->SetCompressOptions(raw);
    auto target = (folder / "out.avi").string();
    ASSERT_TRUE(frame->CreateAviTo(target));
    avi::AviReader reader;
    ASSERT_EQ(reader.Open(target), 0);
    EXPECT_EQ(reader.Streams()[0].frames, 3);
    // A successful create also opens the player on the written file.
    ASSERT_NE(frame->Player(), nullptr);
    EXPECT_EQ(frame->Player()->Path(), target);
}

TEST_F(FrameTest, UnattendedRunThatFailsStaysOpen) {
    auto ini = folder / "auto.ini";
    // With Output empty, the unattended create fails: the expected messages are one starting
    // "Codec error (" and then "AVI stream not saved".
    std::ofstream(ini) << "[General]\nAuto=1\nOutput=\n[Images]\n0=" << (folder / "p0.bmp").string() << "\n";
    frame->OpenCommandLineFile(ini.string());
    frame->show();
    frame->View()->grab();
    // 400 ms covers the 100 ms timer and the failed create.
    RunEvents(400);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[0].rfind("Codec error (", 0), 0u);
    EXPECT_EQ(messages.texts[1], "AVI stream not saved");
}

}  // namespace
