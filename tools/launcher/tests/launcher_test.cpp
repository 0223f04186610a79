/*
 * Tests the launchers at two levels. LaunchCommand checks ProgramFolderOf and LauncherCommandOf
 * directly. LauncherProcess runs once per variant: it copies a built launcher into a folder named
 * "CD Root" and runs it as a process. A recorder placed where the started program belongs writes
 * args.txt with one bracketed line per argument, the program path first.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/shell/command_line.h"
#include "platform/shell/tests/shell_test_folder.h"
#include "tools/launcher/launch_command.h"

namespace {

TEST(LaunchCommand, FolderAndCommandsOfBothVariants) {
    // The folder keeps its trailing separator, so the commands are built by plain concatenation.
    EXPECT_EQ(ProgramFolderOf("/media/cd rom/Start.exe"), "/media/cd rom/");
    EXPECT_EQ(ProgramFolderOf("/Setup.exe"), "/");
    EXPECT_EQ(ProgramFolderOf("Setup.exe"), "");
    // Blanks and quotes in the folder stay inside the one program path and the one argument.
    for (const std::string folder : {"/media/cd rom/", "/media/say \"hi\"/"}) {
        EXPECT_EQ(LauncherCommandOf(LauncherVariant::kSetup, folder),
                  (LauncherCommand{folder + "Tavrin/Setup.exe", {}}));
        EXPECT_EQ(LauncherCommandOf(LauncherVariant::kPresentation, folder),
                  (LauncherCommand{folder + "Tavrin/Vistrel.dll", {folder + "TVData.bin"}}));
    }
}

struct LauncherRun {
    const char* launcher;  // file name in the program folder
    const char* started;   // the program it starts, inside "Tavrin"
    bool passesData;       // whether it hands over the TVData.bin path
};

// With PrintTo, gtest names a failing parameter by its launcher file name instead of dumping raw
// bytes.
void PrintTo(const LauncherRun& run, std::ostream* out) { *out << run.launcher; }

class LauncherProcess : public ::testing::TestWithParam<LauncherRun> {
protected:
    // Copies the built launcher into a CD root whose path holds blanks and runs it there.
    int RunLauncher(bool withoutDisplay = false) {
        // copy_file fails if the target already exists, which is why
        // EndsWithTenWhenItsProgramIsMissing removes the copy before its second run.
        const std::filesystem::path target = folder.path() / "CD Root" / GetParam().launcher;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_BIN_DIR) / GetParam().launcher, target);
        QProcess process;
        process.setProgram(QString::fromStdString(target.string()));
        if (withoutDisplay) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // With all three removed, Qt has no platform and no display, so the launcher must fall
            // back to offscreen by itself.
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(name);
            process.setProcessEnvironment(environment);
        }
        process.start();
        // -1 means no end within 30 s, -2 a crash, and anything else is the exit code, so checks
        // against 10 tell the cases apart.
        if (!process.waitForFinished(30000)) return -1;
        if (process.exitStatus() != QProcess::NormalExit) return -2;
        return process.exitCode();
    }

    ShellTestFolder folder;
};

TEST_P(LauncherProcess, StartsItsProgramFromAFolderWithBlanksAndEndsWithTen) {
    const std::string root = folder / "CD Root/";
    folder.WriteRecorder(std::string("CD Root/Tavrin/") + GetParam().started);
    // An executable at a shorter prefix of the folder's path must not run instead.
    folder.WriteRecorder("CD");
    EXPECT_EQ(RunLauncher(), kLauncherExitCode);
    const auto lines = folder.WaitForRecord("CD Root/Tavrin/args.txt");
    ASSERT_TRUE(lines.has_value());
    // Each argument is one bracketed line. For Start.exe that is "[<root>Tavrin/Vistrel.dll]" then
    // "[<root>TVData.bin]"; the brackets show that nothing was split at the blank.
    std::vector<std::string> expected = {"[" + root + "Tavrin/" + GetParam().started + "]"};
    if (GetParam().passesData) expected.push_back("[" + root + "TVData.bin]");
    EXPECT_EQ(*lines, expected);
    // No record at the folder's top shows that the "CD" recorder never ran.
    EXPECT_FALSE(std::filesystem::exists(folder / "args.txt"));
}

TEST_P(LauncherProcess, StartsItsProgramWithoutADisplayToo) {
    folder.WriteRecorder(std::string("CD Root/Tavrin/") + GetParam().started);
    EXPECT_EQ(RunLauncher(true), kLauncherExitCode);
    EXPECT_TRUE(folder.WaitForRecord("CD Root/Tavrin/args.txt").has_value());
}

TEST_P(LauncherProcess, EndsWithTenWhenItsProgramIsMissing) {
    // The first run has no Tavrin folder at all. The second has the folder but still no program.
    // Both must end with 10.
    EXPECT_EQ(RunLauncher(), kLauncherExitCode);
    std::filesystem::create_directories(folder.path() / "CD Root/Tavrin");
    std::filesystem::remove(folder.path() / "CD Root" / GetParam().launcher);
    EXPECT_EQ(RunLauncher(), kLauncherExitCode);
}

INSTANTIATE_TEST_SUITE_P(Variants, LauncherProcess,
                         ::testing::Values(LauncherRun{"Setup.exe", "Setup.exe", false},
                                           LauncherRun{"Start.exe", "Vistrel.dll", true}),
                         [](const ::testing::TestParamInfo<LauncherRun>& info) {
                             // The instances are named Setup and Presentation after the variant.
                             return std::string(info.param.passesData ? "Presentation" : "Setup");
                         });

}  // namespace
