/*
 * Checks ProfileStore from the outside: how Parse reads section and key lines, how WriteString
 * checks, sorts and removes entries, the optional folding of line breaks, the number readers and
 * writers, and how Open and Save deal with read-only stores, unchanged data, failed or cut-short
 * writes, permissions, pipes and oversized files. Each test builds its own store, and the file
 * tests work inside a ScratchFolder so nothing they write outlives them.
 */
#include "medialib/streams/profile_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/tests/scratch_folder.h"
#include "medialib/streams/tests/nvff_test_support.h"

using nvff_test::ScratchFolder;

namespace {

// Reads the whole file as bytes and makes a string of them, so the tests can compare saved text
// exactly, line ends included.
std::string ReadText(const std::filesystem::path& path) {
    const auto bytes = nvff_test::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Each case parses one text and reads one key; together they pin the rules: a whole line is
// trimmed but the text around "=" is not, a value runs from the first "=", the last duplicate
// wins, names match case-sensitively, ";" lines and keys before any section are skipped, lines
// under three characters or without "=" are ignored, a repeated section adds to the first, text
// after "]" is dropped and a missing "]" still opens a section.
TEST(ProfileStore, ReadsLinesByTheFormatsRules) {
    const struct {
        const char* text;
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"[General]\nEditor=vi\n", "General", "Editor", "vi"},
        {"  [General]  \n\tEditor = vi \t\n", "General", "Editor ", " vi"},
        {"[S]\r\nab=c\r\n", "S", "ab", "c"},
        {"[S]\nk=a=b", "S", "k", "a=b"},
        {"[S]\na=1\na=2\n", "S", "a", "2"},
        {"[S]\nA=1\n", "S", "a", std::nullopt},
        {"[S]\nA=1\n", "s", "A", std::nullopt},
        {"[S]\n;k=v\n", "S", ";k", std::nullopt},
        {"; [S]\nk=v\n", "S", "k", std::nullopt},
        {"k=v\n[S]\n", "S", "k", std::nullopt},
        {"[S]\nk=\n", "S", "k", std::nullopt},  // two characters: skipped
        {"[S]\nkk=\n", "S", "kk", ""},
        {"[S]\n k\n", "S", " k", std::nullopt},  // no "="
        {"[S]\nx=1\n[T]\nx=2\n[S]\ny=3", "S", "x", "1"},
        {"[S]\nx=1\n[T]\nx=2\n[S]\ny=3", "S", "y", "3"},
        {"[S] notes\nk=v\n", "S", "k", "v"},
        {"[Sec\nk=v\n", "Sec", "k", "v"},
        {"[S]\n=vv\n", "S", "", "vv"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE puts the case's text into any failure message, since all cases share one
        // loop.
        SCOPED_TRACE(c.text);
        ProfileStore store;
        store.Parse(c.text);
        EXPECT_EQ(store.ReadString(c.section, c.key), c.value);
    }
}

// Sections and keys come out sorted whatever the write order; an empty value removes the key, and
// removing one that never existed still succeeds and leaves no empty section behind.
TEST(ProfileStore, WritesSortedAndRemovesWithAnEmptyValue) {
    ProfileStore store;
    EXPECT_TRUE(store.WriteString("B", "z", "1"));
    EXPECT_TRUE(store.WriteString("B", "a", "2"));
    EXPECT_TRUE(store.WriteString("A", "k", "v"));
    EXPECT_TRUE(store.WriteString("C", "gone", "x"));
    EXPECT_TRUE(store.WriteString("C", "gone", ""));
    EXPECT_TRUE(store.WriteString("C", "never", ""));
    EXPECT_EQ(store.ToText(), "[A]\nk=v\n[B]\na=2\nz=1\n");
    EXPECT_EQ(store.ReadString("C", "gone"), std::nullopt);
    EXPECT_TRUE(store.IsDirty());
}

// Each case is a name or value that would change how the saved text parses back: a line break, a
// leading ";", "[" or space, an "=" in a key, a "]" in a section, or an empty name; a refused
// write must leave the store empty and clean.
TEST(ProfileStore, RefusesNamesAndValuesThatWouldBreakTheFile) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "cr\ronly"}, {"S", "a=b", "v"},    {"S", ";k", "v"},
        {"S", "[k", "v"},         {"S", " k", "v"},       {"S", "", "v"},       {"", "k", "v"},
        {"a]b", "k", "v"},        {"a\nb", "k", "v"},     {"S", "k\n[T]", "v"},
    };
    for (const auto& c : cases) {
        ProfileStore store;
        EXPECT_FALSE(store.WriteString(c.section, c.key, c.value)) << c.section << "/" << c.key;
        EXPECT_TRUE(store.Data().empty());
        EXPECT_FALSE(store.IsDirty());
    }
}

// With the last argument true, both "\r\n" and "\n" become one grave accent when written, and
// accents become "\n" when read; read without it, the accents stay as stored.
TEST(ProfileStore, FoldsLineBreaksIntoGraveAccents) {
    ProfileStore store;
    ASSERT_TRUE(store.WriteString("S", "k", "one\r\ntwo\nthree", true));
    EXPECT_EQ(store.ToText(), "[S]\nk=one`two`three\n");
    ProfileStore reread;
    reread.Parse(store.ToText());
    EXPECT_EQ(reread.ReadString("S", "k", true), "one\ntwo\nthree");
    EXPECT_EQ(reread.ReadString("S", "k"), "one`two`three");
}

// ReadInt16 takes only a whole number in -32768..32767 with nothing after it, and ReadFourInts
// only exactly four comma-separated numbers, spaces allowed around them; anything else gives
// nothing.
TEST(ProfileStore, ReadsNumbers) {
    ProfileStore store;
    store.Parse(
        "[S]\nn=-5\nbig=32768\nmin=-32768\nword=abc\ntail=12abc\nr=10, 20 ,30,40\nr3=1,2,3\n"
        "r5=1,2,3,4,5\nrx=1,x,3,4\nre=1,,3,4\n");
    EXPECT_EQ(store.ReadInt16("S", "n"), -5);
    EXPECT_EQ(store.ReadInt16("S", "min"), -32768);
    for (const char* key : {"big", "word", "tail", "missing"})
        EXPECT_EQ(store.ReadInt16("S", key), std::nullopt) << key;
    EXPECT_EQ(store.ReadFourInts("S", "r"), (std::array<int, 4>{10, 20, 30, 40}));
    for (const char* key : {"r3", "r5", "rx", "re", "missing"})
        EXPECT_EQ(store.ReadFourInts("S", key), std::nullopt) << key;

    // WriteNumbered and ReadNumbered are checked only as a round trip; index 2 was never written.
    ASSERT_TRUE(store.WriteInt16("T", "Confirm", -1));
    ASSERT_TRUE(store.WriteNumbered("T", 0, "a.tvs"));
    ASSERT_TRUE(store.WriteNumbered("T", 1, "b.tvs"));
    EXPECT_EQ(store.ReadString("T", "Confirm"), "-1");
    EXPECT_EQ(store.ReadNumbered("T", 1), "b.tvs");
    EXPECT_EQ(store.ReadNumbered("T", 2), std::nullopt);
}

// A read-only store refuses to save; a writable store whose writes changed nothing saves without
// touching the file, so its comment survives; a real change rewrites the whole file from the data,
// dropping the comment, and clears the dirty flag.
TEST(ProfileStore, SavesOnlyWhenWritableAndChanged) {
    ScratchFolder folder;
    const auto path = folder / "Tavrin.ini";
    const std::string original = "; kept while unchanged\n[General]\nEditor=vi\n";
    nvff_test::WriteFile(path, original);

    ProfileStore readOnly;
    ASSERT_TRUE(readOnly.Open(path, false));
    readOnly.WriteString("General", "Editor", "emacs");
    EXPECT_FALSE(readOnly.Save());
    EXPECT_EQ(ReadText(path), original);

    ProfileStore unchanged;
    ASSERT_TRUE(unchanged.Open(path, true));
    unchanged.WriteString("General", "Editor", "vi");
    EXPECT_TRUE(unchanged.Save());
    EXPECT_EQ(ReadText(path), original);

    ProfileStore changed;
    ASSERT_TRUE(changed.Open(path, true));
    changed.WriteString("General", "Sound", "play");
    EXPECT_TRUE(changed.Save());
    EXPECT_EQ(ReadText(path), "[General]\nEditor=vi\nSound=play\n");
    EXPECT_FALSE(changed.IsDirty());

    ProfileStore fresh;
    // Open fails for a file that does not exist yet, but the store stays usable and Save creates
    // the file.
    EXPECT_FALSE(fresh.Open(folder / "new.ini", true));
    fresh.WriteString("Msg", "Str", "/home/a/b.tvs");
    EXPECT_TRUE(fresh.Save());
    EXPECT_EQ(ReadText(folder / "new.ini"), "[Msg]\nStr=/home/a/b.tvs\n");
}

TEST(ProfileStore, FailedSaveLeavesNoTraceAndKeepsTheFile) {
    ScratchFolder folder;
    // A folder that stands where the file should go cannot be replaced.
    std::filesystem::create_directories(folder / "Setup.ini" / "inner");
    ProfileStore store;
    store.Open(folder / "Setup.ini", true);
    store.WriteString("General", "Title", "Demo");
    // Save must fail, keep the changes pending and report why, leaving the directory and its
    // contents in place.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_NE(store.Error().find("cannot be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Setup.ini" / "inner"));
    EXPECT_FALSE(base_test::HasSaveTemporary(folder.path()));

    // A parent folder that does not exist also makes Save fail.
    ProfileStore missingFolder;
    missingFolder.Open(folder / "no" / "x.ini", true);
    missingFolder.WriteString("S", "k", "v");
    EXPECT_FALSE(missingFolder.Save());
}

TEST(ProfileStore, SaveKeepsPermissionsAndFailsWholeWhenCutShort) {
    ScratchFolder folder;
    const auto path = folder / "Tavrin.ini";
    nvff_test::WriteFile(path, std::string("[S]\nk=v\n"));
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    ProfileStore store;
    ASSERT_TRUE(store.Open(path, true));
    // A 4000-character value makes the saved text far larger than the limit set below, so that
    // save is cut short.
    store.WriteString("S", "long", std::string(4000, 'x'));
    {
        base_test::FileSizeLimit limit(100);
        EXPECT_FALSE(store.Save());
    }
    // The cut-short save must leave the old file whole; once the limit's scope has ended the same
    // data saves, and the file keeps mode 0600 with no temporary left.
    EXPECT_EQ(ReadText(path), "[S]\nk=v\n");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    EXPECT_FALSE(base_test::HasSaveTemporary(folder.path()));
}

// A pipe named like a settings file is refused at once, not waited on.
TEST(ProfileStore, RefusesAPipe) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "Tavrin.ini").c_str(), 0600), 0);
    ProfileStore store;
    EXPECT_FALSE(store.Open(folder / "Tavrin.ini", true));
    // The error text must name the cause; it is streamed on failure to show what was reported
    // instead.
    EXPECT_NE(store.Error().find("not a regular file"), std::string::npos) << store.Error();
}

TEST(ProfileStore, RefusesAnOversizedFile) {
    ScratchFolder folder;
    nvff_test::WriteFile(folder / "huge.ini", std::string("[S]\nk=v\n"));
    // resize_file pads the file with zero bytes to one byte over ProfileStore::kMaxFileSize, so
    // only its size can make Open fail, and nothing may be loaded.
    std::filesystem::resize_file(folder / "huge.ini", ProfileStore::kMaxFileSize + 1);
    ProfileStore store;
    EXPECT_FALSE(store.Open(folder / "huge.ini", false));
    EXPECT_TRUE(store.Data().empty());
}
