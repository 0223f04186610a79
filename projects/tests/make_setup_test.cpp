/*
 * End-to-end tests of a Make: MakeSetup, Make and RunMakeCommand run against a scratch program
 * folder from MakeProgramFolder and projects from MakeProject. Each test then checks the resulting
 * Setup folder, Setup.ini, Internet package, progress captions, outcome and final message. Several
 * tests plant symbolic links, pipes or missing files. They show that cleaning and copying stay
 * inside their folders, and that each failure gives an Incomplete or Failed outcome naming its
 * cause. MediaFolderName is tested alone on script text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "medialib/streams/profile_store.h"
#include "projects/make_command.h"
#include "projects/media_folder.h"
#include "projects/tests/make_test_support.h"
#include "script/script_reader.h"

namespace {

using namespace make_test;
using base_test::ScratchFolder;

// Used where a caption's position among the progress captions is not fixed.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

TEST(MediaFolderName, FollowsTheMediaKeyword) {
    const struct {
        const char* script;
        const char* folder;
    } cases[] = {
        {"<APPLICATION NAME = \"Demo\">", "Media"},
        {"<APPLICATION MEDIA = Pics>", "Pics"},
        {"<APPLICATION MEDIA = \"Art Work\" MEDIA = Other>", "Art Work"},
        {"<APPLICATION MEDIA NAME = Sounds>", "Sounds"},
        {"<APPLICATION MEDIA", "Media"},
        {"<APPLICATION MEDIA NAME =", "Media"},
    };
    // The cases show "Media" when the keyword or its value is missing, the first MEDIA winning
    // over a later one, a quoted name keeping its space, and NAME after MEDIA still giving the
    // value.
    for (const auto& c : cases) {
        CScriptReader reader;
        // The script is parsed from text, so no file is needed.
        reader.OpenScriptText(c.script);
        EXPECT_EQ(MediaFolderName(reader), c.folder) << c.script;
    }
}

TEST(MakeSetup, BuildsTheWholeSetupFolder) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path script = MakeProject(scratch / "Work", "Demo", "Pics", {"a.bmp", "sub/b.wav"});
    RecordingProgress progress;
    // The braces give the program folder, the script and whether to build the Internet package. A
    // later test adds an output folder as a fourth value.
    const MakeResult result = MakeSetup({p, script, false}, progress);

    ASSERT_EQ(result.outcome, MakeOutcome::Created) << result.FinalMessage();
    EXPECT_EQ(result.FinalMessage(), "Setup created. To start your program double click on " +
                                         (p / "Setup" / "Demo.exe").string() + ".");
    // The project's media folder is named "Pics", yet the copy lands in Setup/Media.
    EXPECT_EQ(FileText(p / "Setup" / "Media" / "a.bmp"), "bytes of a.bmp");
    EXPECT_EQ(FileText(p / "Setup" / "Media" / "sub" / "b.wav"), "bytes of sub/b.wav");
    EXPECT_EQ(FileText(p / "Setup" / "Demo.exe"), kRuntimeBytes);
    EXPECT_EQ(FileText(p / "Setup" / "Setup.exe"), kInstallerBytes);
    // The runtime must stay executable, so its permission bits are carried over with its bytes.
    EXPECT_NE(fs::status(p / "Setup" / "Demo.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
    CScriptReader compiled;
    compiled.OpenScript(script.string(), false);
    // The data file must equal what a fresh read of the same script compiles to.
    EXPECT_EQ(FileText(p / "Setup" / "TVData.bin"), compiled.CompiledData());

    ProfileStore ini;
    ASSERT_TRUE(ini.Open(p / "Setup" / "Tavrin" / "Setup.ini", false));
    EXPECT_EQ(ini.ReadString("General", "Title"), "Demo");
    EXPECT_EQ(ini.ReadString("General", "Name"), "Demo");
    EXPECT_EQ(ini.ReadString("General", "Destination"), "c:\\Demo");
    EXPECT_EQ(ini.ReadString("Group", "Group"), "Demo");
    EXPECT_EQ(ini.ReadString("Group", "Program0"), "Demo#$D\\Demo.exe#");

    // Copy captions carry only the file name ("b.wav", not "sub/b.wav"), and the final caption
    // restores the window title.
    const std::vector<std::string> expected = {"Cleaning " + (p / "Setup").string(),
                                               "Cleaning " + (p / "Setup" / "Media").string(),
                                               "Compiling " + script.string(),
                                               "Copying resources",
                                               "Copying a.bmp",
                                               "Copying b.wav",
                                               "Creating executable " + (p / "Setup" / "Demo.exe").string(),
                                               "Creating Setup.exe " + (p / "Setup" / "Setup.exe").string(),
                                               "Tavrin Projects"};
    EXPECT_EQ(progress.captions, expected);
}

TEST(MakeSetup, AMakeOfBLeavesNothingOfA) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    ASSERT_EQ(Make(p, MakeProject(scratch / "A", "Alpha", "", {"alpha.bmp", "deep/er/x.wav"})).outcome,
              MakeOutcome::Created);
    ASSERT_EQ(Make(p, MakeProject(scratch / "B", "Beta", "", {"beta.bmp"})).outcome, MakeOutcome::Created);
    std::vector<std::string> left;
    // Every path left under Setup after the second Make is collected, so anything the first Make
    // left would show up.
    for (const auto& entry : fs::recursive_directory_iterator(p / "Setup")) {
        left.push_back(fs::relative(entry.path(), p / "Setup").string());
    }
    std::sort(left.begin(), left.end());
    const std::vector<std::string> expected = {"Beta.exe",   "Media",  "Media/beta.bmp",  "Setup.exe",
                                               "TVData.bin", "Tavrin", "Tavrin/Setup.ini"};
    EXPECT_EQ(left, expected);
}

TEST(MakeSetup, AHandAddedSetupIniKeySurvives) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path script = MakeProject(scratch / "Work", "Demo", "", {});
    // The hand-written file holds a key and a whole section the Make never sets. Two Makes in a
    // row show they survive repeated writes while Title is overwritten.
    WriteText(p / "Setup" / "Tavrin" / "Setup.ini", "[General]\nTitle=Old\nLicence=GPL\n[Extra]\nKey=1\n");
    ASSERT_EQ(Make(p, script).outcome, MakeOutcome::Created);
    ASSERT_EQ(Make(p, script).outcome, MakeOutcome::Created);
    ProfileStore ini;
    ASSERT_TRUE(ini.Open(p / "Setup" / "Tavrin" / "Setup.ini", false));
    EXPECT_EQ(ini.ReadString("General", "Title"), "Demo");
    EXPECT_EQ(ini.ReadString("General", "Licence"), "GPL");
    EXPECT_EQ(ini.ReadString("Extra", "Key"), "1");
}

// Links planted in the Setup folder lead to a user's files: cleaning removes the links and never
// what they lead to.
TEST(MakeSetup, CleaningRemovesLinksNotTheirTargets) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path user = scratch / "UserFiles";
    fs::create_directories(user / "inner");
    WriteText(user / "letter.txt", "keep me");
    WriteText(user / "inner" / "photo.bmp", "keep me too");
    // Three planted links: a folder link, a file link with an executable's name, and a link in
    // Media's place pointing at the user's folder.
    fs::create_directory_symlink(user, p / "Setup" / "Documents");
    fs::create_symlink(user / "letter.txt", p / "Setup" / "Old.exe");
    fs::create_directory_symlink(user, p / "Setup" / "Media");

    ASSERT_EQ(Make(p, MakeProject(scratch / "Work", "Demo", "", {"a.bmp"})).outcome, MakeOutcome::Created);
    EXPECT_EQ(FileText(user / "letter.txt"), "keep me");
    EXPECT_EQ(FileText(user / "inner" / "photo.bmp"), "keep me too");
    EXPECT_FALSE(fs::exists(fs::symlink_status(p / "Setup" / "Documents")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(p / "Setup" / "Old.exe")));
    // Media must come back as a real folder, and a.bmp must not have gone through the old link
    // into the user's folder.
    EXPECT_FALSE(fs::is_symlink(p / "Setup" / "Media"));
    EXPECT_EQ(FileText(p / "Setup" / "Media" / "a.bmp"), "bytes of a.bmp");
    EXPECT_FALSE(fs::exists(user / "a.bmp"));
}

TEST(MakeSetup, RefusesASetupFolderThatIsALink) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path user = scratch / "UserFiles";
    // The real Setup folder is moved aside and a link takes its place. The Make must fail outright
    // and write nothing under the link's target.
    fs::rename(p / "Setup", user);
    WriteText(user / "letter.txt", "keep me");
    fs::create_directory_symlink(user, p / "Setup");

    const MakeResult result = Make(p, MakeProject(scratch / "Work", "Demo", "", {"a.bmp"}));
    EXPECT_EQ(result.outcome, MakeOutcome::Failed);
    EXPECT_NE(result.FinalMessage().find("is a link"), std::string::npos) << result.FinalMessage();
    EXPECT_EQ(FileText(user / "letter.txt"), "keep me");
    EXPECT_FALSE(fs::exists(user / "Media"));
}

TEST(MakeSetup, CopiesOnlyMediaLinksThatStayInsideTheMediaFolder) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path script = MakeProject(scratch / "Work", "Demo", "", {"a.bmp", "sub/b.bmp"});
    WriteText(scratch / "secret.txt", "private");
    const fs::path media = scratch / "Work" / "Media";
    // One file link stays inside Media, one leads to a file outside it, and one folder link leads
    // to the whole scratch folder.
    fs::create_symlink(media / "sub" / "b.bmp", media / "inside.bmp");
    fs::create_symlink(scratch / "secret.txt", media / "outside.txt");
    fs::create_directory_symlink(scratch.Path(), media / "everything");

    const MakeResult result = Make(p, script);
    EXPECT_EQ(result.outcome, MakeOutcome::Incomplete);
    EXPECT_EQ(FileText(p / "Setup" / "Media" / "inside.bmp"), "bytes of sub/b.bmp");
    // The inside link is copied as a plain file holding its target's bytes.
    EXPECT_FALSE(fs::is_symlink(p / "Setup" / "Media" / "inside.bmp"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(p / "Setup" / "Media" / "outside.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(p / "Setup" / "Media" / "everything")));
    const std::string message = result.FinalMessage();
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the text.
    EXPECT_EQ(message.rfind("Setup incomplete.", 0), 0u) << message;
    EXPECT_NE(message.find("outside.txt: a link that leads outside the media folder"), std::string::npos);
}

// What used to go wrong without a word now turns the final message into a list of problems.
TEST(MakeSetup, ReportsWhatCouldNotBeMade) {
    // Each case spoils one thing after the project is made. Every case expects Incomplete, a
    // message naming the cause, and a.bmp still copied, which shows the Make goes on past the
    // failure.
    const struct {
        const char* what;
        void (*spoil)(const fs::path& p, const fs::path& project);
        const char* mentioned;
    } cases[] = {
        {"no runtime", [](const fs::path& p, const fs::path&) { fs::remove(p / "Tavrin.lon"); },
         "Tavrin.lon"},
        {"no installer", [](const fs::path& p, const fs::path&) { fs::remove(p / "Tavrin.lom"); },
         "Tavrin.lom"},
        {"no installer folder",
         [](const fs::path& p, const fs::path&) { fs::remove_all(p / "Setup" / "Tavrin"); },
         "the installer's folder does not exist"},
        {"unreadable Setup.ini",
         [](const fs::path& p, const fs::path&) {
             // A folder at Setup.ini's path cannot be opened as a file, yet it exists, so the ini
             // is refused instead of replaced.
             fs::create_directory(p / "Setup" / "Tavrin" / "Setup.ini");
         },
         "Setup.ini"},
        {"a media pipe",
         [](const fs::path&, const fs::path& project) { mkfifo((project / "Media" / "pipe").c_str(), 0600); },
         "pipe is not a regular file"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh scratch folder so spoils do not accumulate.
        ScratchFolder scratch;
        const fs::path p = scratch / "P";
        MakeProgramFolder(p);
        const fs::path script = MakeProject(scratch / "Work", "Demo", "", {"a.bmp"});
        c.spoil(p, scratch / "Work");
        const MakeResult result = Make(p, script);
        EXPECT_EQ(result.outcome, MakeOutcome::Incomplete) << c.what;
        EXPECT_NE(result.FinalMessage().find(c.mentioned), std::string::npos)
            << c.what << ": " << result.FinalMessage();
        EXPECT_EQ(FileText(p / "Setup" / "Media" / "a.bmp"), "bytes of a.bmp") << c.what;
    }
}

TEST(MakeSetup, BuildsTheInternetPackageWhenAsked) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path script = MakeProject(scratch / "Work", "Demo", "", {"a.bmp", "b.wav"});
    RecordingProgress progress;
    // With three members (the data file, a.bmp, b.wav) the first report is (0 * 100 + 100) / 3 =
    // 33.
    ASSERT_EQ(MakeSetup({p, script, true}, progress).outcome, MakeOutcome::Created);
    EXPECT_TRUE(fs::is_regular_file(p / "Internet" / "Demo.tvi"));
    EXPECT_TRUE(Contains(progress.captions, "Internet version: 33%"));
    EXPECT_TRUE(Contains(progress.captions, "Internet version: 100%"));
    EXPECT_EQ(progress.captions.back(), "Tavrin Projects");

    fs::remove_all(p / "Internet");
    // Without the Internet folder only the package step fails, so the outcome is Incomplete, not
    // Failed.
    const MakeResult missing = Make(p, script, true);
    EXPECT_EQ(missing.outcome, MakeOutcome::Incomplete);
    EXPECT_NE(missing.FinalMessage().find("the Internet version"), std::string::npos);
}

// An installed program folder is read-only: the Setup folder and the package go to the output
// folder, the runtime and the installer still come from the program folder.
TEST(MakeSetup, WritesIntoTheOutputFolderAndReadsTheProgramsFromP) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    // Setup and Internet are removed from p, so a Make that wrote there instead of into out would
    // be caught below.
    fs::remove_all(p / "Setup");
    fs::remove_all(p / "Internet");
    const fs::path out = scratch / "User";
    fs::create_directories(out / "Setup" / "Tavrin");
    fs::create_directories(out / "Internet");
    const fs::path script = MakeProject(scratch / "Work", "Demo", "Pics", {"a.bmp"});
    RecordingProgress progress;
    const MakeResult result = MakeSetup({p, script, true, out}, progress);

    ASSERT_EQ(result.outcome, MakeOutcome::Created) << result.FinalMessage();
    EXPECT_EQ(result.executable, out / "Setup" / "Demo.exe");
    EXPECT_EQ(FileText(out / "Setup" / "Demo.exe"), kRuntimeBytes);
    EXPECT_EQ(FileText(out / "Setup" / "Setup.exe"), kInstallerBytes);
    EXPECT_TRUE(fs::is_regular_file(out / "Setup" / "Media" / "a.bmp"));
    EXPECT_TRUE(fs::is_regular_file(out / "Internet" / "Demo.tvi"));
    EXPECT_FALSE(fs::exists(p / "Setup"));
    EXPECT_FALSE(fs::exists(p / "Internet"));
}

TEST(MakeSetup, AScriptErrorStopsAfterCleaning) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    // A first Make leaves files that the failing Make must still clean away.
    ASSERT_EQ(Make(p, MakeProject(scratch / "Old", "Old", "", {"old.bmp"})).outcome, MakeOutcome::Created);
    const fs::path broken = scratch / "Work" / "Broken.tvs";
    fs::create_directories(broken.parent_path());
    // The quote opened for the NAME value is never closed.
    WriteText(broken, "<APPLICATION NAME = \"unclosed>\r\n");
    RecordingProgress progress;
    const MakeResult result = MakeSetup({p, broken, false}, progress);
    EXPECT_EQ(result.outcome, MakeOutcome::ScriptError);
    EXPECT_NE(result.FinalMessage().find("unclosed string"), std::string::npos) << result.FinalMessage();
    EXPECT_EQ(progress.captions.back(), "Tavrin Projects");
    EXPECT_FALSE(fs::exists(p / "Setup" / "Old.exe"));
    EXPECT_FALSE(fs::exists(p / "Setup" / "TVData.bin"));
    // Cleaning empties the Media folder but keeps it.
    EXPECT_TRUE(fs::is_empty(p / "Setup" / "Media"));
}

// Exit code 0 means success, kExitScriptError marks a script error, and 1 covers everything else:
// usage errors, an unreadable script and an incomplete Make.
TEST(MakeCommand, ExitCodes) {
    ScratchFolder scratch;
    const fs::path p = scratch / "P";
    MakeProgramFolder(p);
    const fs::path good = MakeProject(scratch / "Work", "Demo", "", {"a.bmp"});
    const fs::path broken = scratch / "Work" / "Broken.tvs";
    WriteText(broken, "\"unclosed");
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* said;
    } cases[] = {
        {{"--make", good.string()}, 0, "Setup created."},
        {{"--make", good.string(), "--internet"}, 0, "Internet version: 100%"},
        {{"--make", broken.string()}, kExitScriptError, "1.9 Error: unclosed string"},
        {{"--make", (scratch / "none.tvs").string()}, 1, "Setup not created: cannot read"},
        {{"--make"}, 1, "usage:"},
        {{"--make", good.string(), "--other"}, 1, "usage:"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(RunMakeCommand(c.arguments, p, err), c.code) << err.str();
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    }
    std::ostringstream err;
    // The installer is removed only after the cases, so the Make still runs but ends Incomplete,
    // which gives exit code 1.
    fs::remove(p / "Tavrin.lom");
    EXPECT_EQ(RunMakeCommand({"--make", good.string()}, p, err), 1);
    EXPECT_NE(err.str().find("Setup incomplete."), std::string::npos) << err.str();
}

}  // namespace
