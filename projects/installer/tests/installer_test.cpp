/*
 * Runs the whole installer in a scratch home. Make builds a Setup folder from the Demo sample,
 * Setup.exe --yes installs it, the installed program checks its data, and Setup.exe --uninstall
 * --yes leaves the home without files. A second test feeds ReadInstallPlan several Setup.ini texts
 * and checks which are refused and what an accepted one yields.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "base/tests/scratch_folder.h"
#include "platform/testing/test_application.h"
#include "projects/installer/install_plan.h"
#include "projects/tests/make_test_support.h"

namespace {

namespace fs = std::filesystem;
using base_test::FileText;
using base_test::ScratchFolder;
using base_test::WriteText;

// Runs a program with HOME set to home and no XDG data folder of the real user.
int RunInHome(const fs::path& program, const QStringList& arguments, const fs::path& home,
              std::string* output = nullptr) {
    // Makes sure the test program's one application object exists before QProcess is used.
    test_application::Get<QCoreApplication>("installer_tests");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.string()));
    // With HOME replaced and XDG_DATA_HOME removed, the child's data folder falls back to
    // HOME/.local/share, which the test then inspects.
    environment.remove("XDG_DATA_HOME");
    // The offscreen platform lets the Qt child start without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program.string()), arguments);
    // A child that runs over a minute or ends abnormally gives -1, which no expected exit code
    // matches.
    if (!process.waitForFinished(60000)) return -1;
    if (output != nullptr) *output = process.readAll().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only files are listed, relative to the folder and sorted, so the comparison ignores
        // directory order and empty folders.
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Installer, InstallsRunsAndUninstallsInAFreshHome) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    make_test::MakeProgramFolder(p);
    fs::copy_file(fs::path(TAVRIN_BIN_DIR) / "Tavrin.lon", p / "Tavrin.lon",
                  fs::copy_options::overwrite_existing);
    // The build's Tavrin.lom is the installer that Make copies into Setup as Setup.exe.
    fs::copy_file(fs::path(TAVRIN_BIN_DIR) / "Tavrin.lom", p / "Tavrin.lom",
                  fs::copy_options::overwrite_existing);
    // The sample as the build puts it into the program folder, with the media it makes.
    const fs::path demo = fs::path(TAVRIN_BIN_DIR) / "Samples" / "Demo";
    // Copied into the scratch folder so the test works on its own copy of the sample.
    fs::copy(demo, scratch / "Demo", fs::copy_options::recursive);
    ASSERT_EQ(make_test::Make(p, scratch / "Demo" / "demo.tvs").outcome, MakeOutcome::Created);

    const fs::path home = scratch / "home";
    fs::create_directories(home);
    std::string said;
    // said holds the child's merged output and is printed when the exit code is wrong.
    ASSERT_EQ(RunInHome(p / "Setup" / "Setup.exe", {"--yes"}, home, &said), 0) << said;
    const fs::path data = home / ".local" / "share";
    const fs::path installed = data / "tavrin" / "demo";
    EXPECT_EQ(FilesBelow(installed),
              (std::vector<std::string>{"Media/bounce.avi", "Media/chime.wav", "Media/lakeside.bmp",
                                        "Media/panorama.bmp", "Media/sunset.bmp", "Media/tile1.bmp",
                                        "Media/tile2.bmp", "Media/tile3.bmp", "Media/tune.mid",
                                        "Media/voyage.avi", "TVData.bin", "demo.exe"}));
    const std::string entry = FileText(data / "applications" / "tavrin-demo.desktop");
    // Both Exec arguments appear quoted, the program first and then TVData.bin, as
    // DesktopEntryText writes them for paths without special characters.
    EXPECT_NE(entry.find("Exec=\"" + (installed / "demo.exe").string() + "\" \"" +
                         (installed / "TVData.bin").string()),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("X-Tavrin-Group=demo"), std::string::npos);

    // The installed program is started on its installed data with --check and must exit with 0.
    EXPECT_EQ(
        RunInHome(installed / "demo.exe",
                  {"--check", QString::fromStdString((installed / "TVData.bin").string())}, home, &said),
        0)
        << said;

    ASSERT_EQ(RunInHome(p / "Setup" / "Setup.exe", {"--uninstall", "--yes"}, home, &said), 0) << said;
    // No file is left anywhere in the home; the shared tavrin folder is gone too, because this was
    // its only presentation.
    EXPECT_EQ(FilesBelow(home), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(data / "tavrin"));
}

TEST(InstallPlan, RefusesValuesThatLeadOutside) {
    // Each case pairs a Setup.ini text with whether a plan should result. The refusals are a
    // destination that climbs out, a program that climbs out, a program outside $D, a title
    // holding a slash, and an ini without a title or program.
    const struct {
        const char* ini;
        bool ok;
    } cases[] = {
        {"[General]\nTitle=Demo\nDestination=c:\\Demo\n[Group]\nGroup=G\nProgram0=Demo#$D\\Demo.exe#\n",
         true},
        {"[General]\nTitle=Demo\nDestination=c:\\..\\..\\etc\n[Group]\nProgram0=Demo#$D\\Demo.exe#\n", false},
        {"[General]\nTitle=Demo\nDestination=c:\\Demo\n[Group]\nProgram0=Demo#$D\\..\\x.exe#\n", false},
        {"[General]\nTitle=Demo\nDestination=c:\\Demo\n[Group]\nProgram0=Demo#/bin/sh#\n", false},
        {"[General]\nTitle=a/b\nDestination=c:\\Demo\n[Group]\nProgram0=Demo#$D\\Demo.exe#\n", false},
        {"[General]\nDestination=c:\\\n", false},
    };
    for (const auto& c : cases) {
        ScratchFolder setup;
        fs::create_directories(setup / "Tavrin");
        WriteText(setup / "Tavrin" / "Setup.ini", c.ini);
        std::string error;
        // The data home is a fixed path; ReadInstallPlan only joins it with other paths and never
        // touches it.
        const auto plan = ReadInstallPlan(setup.Path(), "/home/me/.local/share", error);
        EXPECT_EQ(plan.has_value(), c.ok) << c.ini << error;
        if (plan) {
            // Only the first case passes, so these values are checked against that case.
            EXPECT_EQ(plan->destination, "/home/me/.local/share/tavrin/Demo");
            EXPECT_EQ(plan->program, "Demo.exe");
            EXPECT_EQ(plan->group, "G");
        }
    }
}

}  // namespace
