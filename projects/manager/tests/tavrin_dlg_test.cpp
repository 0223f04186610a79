/*
 * Tests drive the project manager dialog through its commands and buttons, with the desktop
 * replaced by recording hooks. Manager builds a scratch program folder and can write a Tavrin.ini
 * into it. Open then constructs the dialog with hooks that record command lines, questions and
 * messages instead of acting on them. Each test checks the list, which buttons are enabled, what
 * reached Tavrin.ini on disk and what would have been started. The last test checks how the help
 * dialog quotes its file for the browser.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include <atomic>
#include <random>
#include <thread>

#include "base/tests/scratch_folder.h"
#include "medialib/buttons/bmp_btn.h"
#include "medialib/streams/profile_store.h"
#include "platform/ipc/window_title.h"
#include "platform/message/message_display.h"
#include "platform/testing/test_application.h"
#include "projects/hand_over.h"
#include "projects/manager/help_dlg.h"
#include "projects/manager/options_dlg.h"
#include "projects/manager/tavrin_dlg.h"
#include "projects/tests/make_test_support.h"

namespace {

namespace fs = std::filesystem;
using base_test::FileText;
using base_test::ScratchFolder;
using base_test::WriteText;

// Manager calls this before any widget exists, so every test shares the one QApplication that Qt
// needs.
QApplication& App() { return test_application::Get<QApplication>("project_manager_tests"); }

// A project manager in a scratch program folder, with the desktop replaced by records.
struct Manager {
    explicit Manager(const std::string& ini = {}) {
        App();
        // An empty ini writes no file, so the dialog starts with an empty list and the defaults
        // from Load, such as Confirm on.
        if (!ini.empty()) WriteText(folder / "Tavrin.ini", ini);
    }
    std::unique_ptr<CTavrinDlg> Open() {
        // Start records the line instead of launching it, and confirm records the question and
        // returns answer. ChooseFile ignores the question and returns chosen, so a test sets
        // chosen before the command that asks.
        ManagerHooks hooks;
        hooks.start = [this](const std::string& line) {
            started.push_back(line);
            return 33;
        };
        hooks.confirm = [this](const std::string& text) {
            questions.push_back(text);
            return answer;
        };
        hooks.chooseFile = [this](const FileQuestion&) { return chosen; };
        hooks.colourDepth = [] { return 24; };
        // When data is set, the two-folder constructor reads and writes there while the programs
        // sit in folder/programs.
        if (!data.empty()) return std::make_unique<CTavrinDlg>(folder / "programs", data, hooks);
        return std::make_unique<CTavrinDlg>(folder.Path(), hooks);
    }
    ProfileStore Saved() const {
        // A fresh store reads the file as it is on disk, so a test sees only what the dialog
        // actually saved.
        ProfileStore store;
        store.Open(folder / "Tavrin.ini", false);
        return store;
    }

    ScratchFolder folder;
    fs::path data;  // when set, the programs are in folder/programs and the manager writes here
    std::vector<std::string> started;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    ScopedMessageDisplay display{
        [this](const std::string&, const std::string& text) { messages.push_back(text); }};
    bool answer = true;
    std::string chosen;
};

// The four buttons that need a selected project must switch together, and a mixed state fails the
// test. It returns true only when all four are enabled.
bool Enabled(const CTavrinDlg& dialog) {
    bool all = true, none = true;
    for (int id : {CTavrinDlg::kStartId, CTavrinDlg::kEditId, CTavrinDlg::kDeleteId, CTavrinDlg::kMakeId}) {
        all = all && dialog.Button(id)->isEnabled();
        none = none && !dialog.Button(id)->isEnabled();
    }
    EXPECT_TRUE(all || none);
    return all;
}

// Without a Tavrin.ini, Confirm defaults to on, so Delete asks, and answer (true) lets it remove
// the only entry. The buttons then turn off again.
TEST(TavrinDlg, ButtonsThatNeedAProjectFollowTheSelection) {
    Manager manager;
    auto dialog = manager.Open();
    EXPECT_EQ(dialog->windowTitle(), "Tavrin Projects");
    EXPECT_EQ(dialog->List()->count(), 0);
    EXPECT_FALSE(Enabled(*dialog));
    EXPECT_EQ(dialog->Button(CTavrinDlg::kNewId)->size(), QSize(71, 21));
    EXPECT_TRUE(dialog->Button(CTavrinDlg::kAddId)->isEnabled());

    manager.chosen = "/work/Show.tvs";
    dialog->Button(CTavrinDlg::kAddId)->Click();
    EXPECT_TRUE(Enabled(*dialog));
    dialog->Button(CTavrinDlg::kStartId)->Click();
    ASSERT_EQ(manager.started.size(), 1u);
    EXPECT_EQ(manager.started[0], (manager.folder / "Vistrel.dll").string() + " \"/work/Show.tvs\"");
    dialog->Button(CTavrinDlg::kDeleteId)->Click();
    EXPECT_EQ(manager.questions, std::vector<std::string>{"Delete entry from your list?"});
    EXPECT_FALSE(Enabled(*dialog));
}

// Row 1 (b) is selected. Answering no keeps all three entries, and the second Delete removes b.
// The save renumbers c to key 1 and clears the stale key 2, which then reads back as absent.
TEST(TavrinDlg, ExitWritesTheListAfterADelete) {
    Manager manager("[General]\n0=/p/a.tvs\n1=/p/b.tvs\n2=/p/c.tvs\nConfirm=1\n");
    auto dialog = manager.Open();
    ASSERT_EQ(dialog->List()->count(), 3);
    EXPECT_EQ(dialog->List()->currentRow(), 0);
    dialog->List()->setCurrentRow(1);
    manager.answer = false;
    dialog->OnCommand(CTavrinDlg::kDeleteId);
    EXPECT_EQ(dialog->List()->count(), 3);
    manager.answer = true;
    dialog->OnCommand(CTavrinDlg::kDeleteId);
    dialog->OnCommand(CTavrinDlg::kExitId);
    const ProfileStore saved = manager.Saved();
    EXPECT_EQ(saved.ReadString("General", "0"), "/p/a.tvs");
    EXPECT_EQ(saved.ReadString("General", "1"), "/p/c.tvs");
    EXPECT_EQ(saved.ReadString("General", "2"), std::nullopt);
}

// A folder named Tavrin.ini makes Open fail, which leaves the list empty. Exit with nothing
// changed must not write, so the folder survives. In the second case, AddProject makes the list
// dirty but reject discards it, so no key 1 is written.
TEST(TavrinDlg, EscapeAndAnUnchangedListWriteNothing) {
    Manager manager;
    fs::create_directory(manager.folder / "Tavrin.ini");  // a settings file that cannot be read
    auto dialog = manager.Open();
    EXPECT_EQ(dialog->List()->count(), 0);
    dialog->OnCommand(CTavrinDlg::kExitId);
    EXPECT_TRUE(fs::is_directory(manager.folder / "Tavrin.ini"));

    Manager other("[General]\n0=/p/a.tvs\n");
    auto second = other.Open();
    second->AddProject("/p/b.tvs");
    second->reject();
    EXPECT_EQ(other.Saved().ReadString("General", "1"), std::nullopt);
}

// Both paths have the title Demo, so Add replaces the old path instead of adding a row. No Editor
// is set, so Edit's line is a blank and then the quoted path.
TEST(TavrinDlg, TheSameTitleTwiceKeepsOneEntryWithTheNewPath) {
    Manager manager("[General]\n0=/old/Demo.tvs\n");
    auto dialog = manager.Open();
    manager.chosen = "/new/Demo.tvs";
    dialog->OnCommand(CTavrinDlg::kAddId);
    ASSERT_EQ(dialog->List()->count(), 1);
    EXPECT_EQ(dialog->Projects().PathAt(0), "/new/Demo.tvs");
    dialog->OnCommand(CTavrinDlg::kEditId);
    EXPECT_EQ(manager.started.back(), " \"/new/Demo.tvs\"");
}

TEST(TavrinDlg, OptionsSurviveARestart) {
    Manager manager;
    {
        auto dialog = manager.Open();
        // A real COptionsDlg is driven by clicks. Sound takes the path from its own chooseFile
        // hook and Internet turns netVersion on; returning true counts as OK.
        dialog->SetOptionsEditor([&](ManagerSettings& settings, QWidget*) {
            ManagerHooks hooks;
            hooks.chooseFile = [](const FileQuestion&) { return std::string("/usr/bin/snd"); };
            COptionsDlg options(settings, hooks);
            options.Button(COptionsDlg::kSoundId)->Click();
            options.Button(COptionsDlg::kInternetId)->Click();
            settings = options.Values();
            return true;
        });
        dialog->OnCommand(CTavrinDlg::kOptionsId);
        EXPECT_TRUE(dialog->IsDirty());
        dialog->OnCommand(CTavrinDlg::kExitId);
    }
    // Reopening the same folder reads back what Exit saved; Confirm was never changed and stays at
    // its default.
    auto restarted = manager.Open();
    EXPECT_EQ(restarted->Settings().sound, "/usr/bin/snd");
    EXPECT_TRUE(restarted->Settings().netVersion);
    EXPECT_TRUE(restarted->Settings().confirm);
    restarted->OnCommand(CTavrinDlg::kSoundId);
    // The Sound button starts the stored program alone, without arguments.
    EXPECT_EQ(manager.started.back(), "/usr/bin/snd");
}

TEST(TavrinDlg, NewCopiesTheTemplateOrHandsOverToTavrinEd) {
    // As the expected lines show, the editor's command line comes out in lower case.
    Manager manager("[General]\nEditor=/opt/Tavrin/TavrinEd.exe\n");
    auto dialog = manager.Open();
    dialog->OnCommand(CTavrinDlg::kNewId);
    // With this editor, New only starts it, and the list stays empty.
    EXPECT_EQ(manager.started, std::vector<std::string>{"/opt/tavrin/tavrined.exe"});
    EXPECT_EQ(dialog->List()->count(), 0);

    Manager plain("[General]\nEditor=Gedit\n");
    // With any other editor, New copies SimpleTemplate.tvs to the chosen path and makes a Media
    // folder beside it. It lists the script under its file stem and opens it in the editor.
    WriteText(plain.folder / "SimpleTemplate.tvs", "<APPLICATION>");
    fs::create_directories(plain.folder / "Work");
    plain.chosen = (plain.folder / "Work" / "Fresh.tvs").string();
    auto second = plain.Open();
    second->OnCommand(CTavrinDlg::kNewId);
    EXPECT_EQ(FileText(plain.folder / "Work" / "Fresh.tvs"), "<APPLICATION>");
    EXPECT_TRUE(fs::is_directory(plain.folder / "Work" / "Media"));
    EXPECT_EQ(second->Projects().TitleAt(0), "Fresh");
    EXPECT_EQ(plain.started, std::vector<std::string>{"gedit \"" + plain.chosen + "\""});
}

TEST(TavrinDlg, TheCaptionIsTheTitleAgainAfterAMake) {
    Manager manager;
    // A program folder and a project with one bitmap are enough for Make. Its captions are
    // recorded in order, and the window title must return afterwards.
    make_test::MakeProgramFolder(manager.folder.Path());
    const fs::path script = make_test::MakeProject(manager.folder / "Work", "Demo", "", {"a.bmp"});
    auto dialog = manager.Open();
    dialog->AddProject(script.string());
    dialog->OnCommand(CTavrinDlg::kMakeId);
    EXPECT_EQ(dialog->windowTitle(), "Tavrin Projects");
    const auto& captions = dialog->MakeCaptions();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Copying a.bmp"), captions.end());
    // The single-folder constructor writes Setup into the program folder, and exactly one message
    // reports where Demo.exe went.
    ASSERT_EQ(manager.messages.size(), 1u);
    EXPECT_EQ(manager.messages[0], "Setup created. To start your program double click on " +
                                       (manager.folder / "Setup" / "Demo.exe").string() + ".");
}

// An installed program folder is read-only: the list, the hand-over and Make's Setup folder live
// in the data folder, the programs that Make copies in the program folder.
TEST(TavrinDlg, AnInstalledManagerKeepsItsFilesInTheDataFolder) {
    Manager manager;
    const fs::path programs = manager.folder / "programs";
    make_test::MakeProgramFolder(programs);
    manager.data = manager.folder / "data";
    // Setup/Tavrin is made ahead in the data folder. The hand-over file is written there too, so
    // command kAddProjectCommand must find it there.
    fs::create_directories(manager.data / "Setup" / "Tavrin");
    WriteText(manager.data / "Tavrin.ini", "[General]\n0=/p/a.tvs\n");
    auto dialog = manager.Open();
    ASSERT_EQ(dialog->List()->count(), 1);

    ASSERT_TRUE(WriteHandOver(manager.data, "/home/me/Wizard.tvs"));
    dialog->OnCommand(kAddProjectCommand);
    ASSERT_EQ(dialog->List()->count(), 2);

    dialog->AddProject(make_test::MakeProject(manager.folder / "Work", "Demo", "", {"a.bmp"}).string());
    dialog->OnCommand(CTavrinDlg::kMakeId);
    // Demo.exe in the data folder's Setup has the size of Tavrin.lon from the program folder, and
    // nothing is written under the programs.
    EXPECT_EQ(fs::file_size(manager.data / "Setup" / "Demo.exe"), fs::file_size(programs / "Tavrin.lon"));
    EXPECT_FALSE(fs::exists(programs / "Setup" / "Demo.exe"));
    dialog->OnCommand(CTavrinDlg::kExitId);
    EXPECT_TRUE(fs::exists(manager.data / "Tavrin.ini"));
    EXPECT_FALSE(fs::exists(programs / "Tavrin.ini"));
}

TEST(TavrinDlg, Command3026AddsTheHandedOverScriptThroughTheSocket) {
    Manager manager;
    auto dialog = manager.Open();
    std::random_device random;
    // A random title keeps this test from meeting a manager or another test run that listens under
    // the usual title.
    const std::string title = "Tavrin Projects test " + std::to_string(random());
    ASSERT_TRUE(dialog->ListenForCommands(title));
    ASSERT_TRUE(WriteHandOver(manager.folder.Path(), "/home/me/Wizard.tvs"));
    std::atomic<int> state{0};
    // The sender runs on its own thread while this one pumps events in 10 ms steps, because the
    // dialog handles the command on the GUI thread. State 1 means the send succeeded and 2 means
    // it failed.
    std::thread editor([&] { state = SendCommand(title, kAddProjectCommand) ? 1 : 2; });
    while (state == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    editor.join();
    EXPECT_EQ(state, 1);
    ASSERT_EQ(dialog->List()->count(), 1);
    EXPECT_EQ(dialog->List()->currentRow(), 0);
    EXPECT_EQ(dialog->Projects().PathAt(0), "/home/me/Wizard.tvs");
    EXPECT_TRUE(dialog->IsDirty());
    // The added script is selected and makes the list dirty, and no Msg.ini is left in the folder.
    EXPECT_FALSE(fs::exists(manager.folder / "Msg.ini"));
}

}  // namespace

TEST(HelpDlg, TheHelpFileReachesTheBrowserWholeWhenItsFolderHoldsBlanks) {
    App();
    std::vector<std::string> started;
    ManagerHooks hooks;
    hooks.start = [&](const std::string& line) {
        started.push_back(line);
        return 33;
    };
    hooks.findProgram = [](const std::string&) { return std::optional<std::string>("/usr/bin/browser"); };
    // The blank in "my shows" must not split the argument, so the whole help path arrives quoted
    // after the browser found by findProgram.
    CHelpDlg help("/opt/my shows", hooks);
    help.OnHelpFile();
    EXPECT_EQ(started, std::vector<std::string>{"/usr/bin/browser \"/opt/my shows/Manual/Help.html\""});
}
