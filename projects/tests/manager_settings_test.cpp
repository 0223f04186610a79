/*
 * Tests the project manager's stored state against files made in a scratch folder. ProjectList is
 * checked on its own for sorted, unique titles. ManagerSettingsFile is opened, loaded, changed and
 * saved, and the saved ini is read back through ProfileStore to see which keys were rewritten,
 * removed or kept. Its layout section is parsed into dialog items. A hand-over file written into a
 * folder is checked to be taken only once.
 */
#include <gtest/gtest.h>

#include "base/tests/scratch_folder.h"
#include "projects/hand_over.h"
#include "projects/manager_settings.h"

namespace {

namespace fs = std::filesystem;
using base_test::FileText;
using base_test::ScratchFolder;
using base_test::WriteText;

// Collects the titles in list order, so that one expectation can compare the whole sorted list.
std::vector<std::string> Titles(const ProjectList& list) {
    std::vector<std::string> titles;
    for (int i = 0; i < list.Count(); ++i) titles.push_back(list.TitleAt(i));
    return titles;
}

TEST(ProjectList, KeepsTitlesSortedAndUnique) {
    ProjectList list;
    list.Add("/home/a/zoo.tvs");
    list.Add("C:\\Work\\Apple.tvs");
    list.Add("/home/a/banana.tvs");
    // A second path whose title is also "zoo" does not add a row: it returns the existing index 2,
    // after Apple and banana, and replaces that row's path.
    EXPECT_EQ(list.Add("/other/zoo.tvs"), 2);
    // Titles drop the folder and the .tvs extension, whether the path uses backslashes or slashes.
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Apple", "banana", "zoo"}));
    EXPECT_EQ(list.PathAt(2), "/other/zoo.tvs");
    list.RemoveAt(1);
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Apple", "zoo"}));
    EXPECT_EQ(list.IndexOf("banana"), -1);
}

TEST(ManagerSettingsFile, SavesTheListAndRemovesNumbersPastItsEnd) {
    ScratchFolder scratch;
    const fs::path ini = scratch / "Tavrin.ini";
    WriteText(ini, "[General]\n0=/p/a.tvs\n1=/p/b.tvs\n2=/p/c.tvs\nSound=snd\nMine=kept\n[CS102]\ncx=10\n");
    ManagerSettingsFile file;
    ASSERT_TRUE(file.Open(ini));
    ProjectList list;
    ManagerSettings settings;
    file.Load(list, settings);
    ASSERT_EQ(list.Count(), 3);
    // The ini has no keys for these two flags, so these are the values Load gives when the keys
    // are absent.
    EXPECT_TRUE(settings.confirm);
    EXPECT_FALSE(settings.netVersion);
    EXPECT_EQ(settings.sound, "snd");
    // With the middle entry gone, Save must renumber the paths as 0 and 1 and delete the stale
    // "2". Keys it does not know, such as Mine, and other sections must stay as they were.
    list.RemoveAt(1);
    settings.netVersion = true;
    ASSERT_TRUE(file.Save(list, settings));

    ProfileStore saved;
    ASSERT_TRUE(saved.Open(ini, false));
    EXPECT_EQ(saved.ReadString("General", "0"), "/p/a.tvs");
    EXPECT_EQ(saved.ReadString("General", "1"), "/p/c.tvs");
    EXPECT_EQ(saved.ReadString("General", "2"), std::nullopt);
    EXPECT_EQ(saved.ReadString("General", "NetVersion"), "1");
    EXPECT_EQ(saved.ReadString("General", "Mine"), "kept");
    EXPECT_EQ(saved.ReadString("CS102", "cx"), "10");
}

TEST(ManagerSettingsFile, AnUnreadableFileGivesAnEmptyListAndIsLeftAlone) {
    ScratchFolder scratch;
    const fs::path ini = scratch / "Tavrin.ini";
    // A folder at the ini's path makes the file exist but fail to read.
    fs::create_directory(ini);  // exists, but cannot be read as a file
    ManagerSettingsFile file;
    EXPECT_FALSE(file.Open(ini));
    ProjectList list;
    ManagerSettings settings;
    file.Load(list, settings);
    EXPECT_TRUE(list.Empty());
    // Load after a failed Open gives an empty list, and nothing is written over the folder.
    EXPECT_TRUE(fs::is_directory(ini));

    ManagerSettingsFile missing;
    // A file that does not exist is not an error: Open succeeds, and the list starts empty.
    EXPECT_TRUE(missing.Open(scratch / "None.ini"));
}

TEST(ManagerSettingsFile, ReadsTheLayoutSection) {
    ScratchFolder scratch;
    const fs::path ini = scratch / "Tavrin.ini";
    WriteText(ini,
              "[CS102]\ncx=400\ncy=300\nxd=10\nyd=20\nItems=3\n0=10,20,71,21\n0ID=1001\n1=bad\n1ID=1002\n"
              "2=50,60,100,200\n2ID=1000\n");
    ManagerSettingsFile file;
    ASSERT_TRUE(file.Open(ini));
    // The number picks the section, and only CS102 is present, so 129 gives no layout.
    EXPECT_FALSE(file.Layout(129));
    const auto layout = file.Layout(102);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 400);
    EXPECT_EQ(layout->height, 300);
    // Item 1 holds "bad" instead of four numbers, so it is dropped and two items remain.
    ASSERT_EQ(layout->items.size(), 2u);
    EXPECT_EQ(layout->items[0].id, 1001);
    // The stored 10 and 50 come back as 3 and 43, one shift of 7 in x. The stored y of 20 comes
    // back as 3. The height of 200 is kept as stored.
    EXPECT_EQ(layout->items[0].x, 3);
    EXPECT_EQ(layout->items[0].y, 3);
    EXPECT_EQ(layout->items[1].id, 1000);
    EXPECT_EQ(layout->items[1].x, 43);
    EXPECT_EQ(layout->items[1].height, 200);
}

TEST(HandOver, IsTakenOnce) {
    ScratchFolder scratch;
    // Nothing is handed over before one is written. Taking it deletes Msg.ini, so a second take
    // finds nothing.
    EXPECT_FALSE(TakeHandOver(scratch.Path()));
    ASSERT_TRUE(WriteHandOver(scratch.Path(), "/home/me/New.tvs"));
    EXPECT_EQ(TakeHandOver(scratch.Path()), "/home/me/New.tvs");
    EXPECT_FALSE(fs::exists(scratch / "Msg.ini"));
    EXPECT_FALSE(TakeHandOver(scratch.Path()));
}

}  // namespace
