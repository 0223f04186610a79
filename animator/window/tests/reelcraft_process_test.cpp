// The program itself, started as the project manager would start it with a prepared settings file.
#include "animator/window/tests/window_test_support.h"
#include "platform/avi/avi_reader.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs the built program as a child process with only the ini path as argument; Auto=1 must make
// it write the AVI and exit on its own.
TEST(ReelcraftProcess, UnattendedRunWritesTheOutputAndExits) {
    auto folder = window_testing::ProgramFolder("process");
    auto output = folder / "made.avi";
    auto ini = folder / "job.ini";
    // FPS=5 with two images gives 2 frames lasting 0.4 seconds, as checked below; the logo is off.
    std::ofstream(ini) << "[General]\nAuto=1\nOutput=" << output.string()
                       << "\nFPS=5\n[Logo]\nbUseLogo=0\n[Images]\n0=" << (folder / "p0.bmp").string()
                       << "\n1=" << (folder / "p1.bmp").string() << "\n";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, and XDG_CONFIG_HOME points into the fresh folder,
    // away from the user's configuration.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TAVRIN_AUDIO_SINK"), QStringLiteral("fake"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString((folder / "config").string()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRIN_BIN_DIR "/Reelcraft.exe"), {QString::fromStdString(ini.string())});
    // waitForFinished returns false after 60 seconds, so a window that never closes fails here.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program should close itself";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // NormalExit with code 0 means the program closed itself rather than crashing.
    EXPECT_EQ(process.exitCode(), 0);
    avi::AviReader reader;
    ASSERT_EQ(reader.Open(output), 0);
    ASSERT_EQ(reader.Streams().size(), 1u);
    EXPECT_EQ(reader.Streams()[0].frames, 2);
    EXPECT_NEAR(reader.Streams()[0].seconds, 0.4, 0.01);
}

}  // namespace
