/*
 * Checks that a save replaces its target whole or leaves it as it was. WriteFileAtomically is used
 * for one-shot saves and AtomicFileWriter for saves written in pieces. Each test works in its own
 * ScratchFolder and afterwards asks HasSaveTemporary whether any name accepted by
 * IsSaveTemporaryName is still there. The cases cover shrinking content, targets that cannot be
 * written, planted links, permission bits, chains and loops of links, an abandoned writer, and two
 * processes saving one file while the parent reads it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/atomic_write.h"
#include "base/tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace base_test;

// The 10000-byte file shrinks to 5 bytes, so an exact match shows none of the old tail survives;
// empty content must still create the file.
TEST(AtomicWrite, ReplacesTheWholeContentAndLeavesNoTemporary) {
    ScratchFolder folder;
    const fs::path target = folder / "script.tvs";
    WriteText(target, std::string(10000, 'x'));
    ASSERT_TRUE(WriteFileAtomically(target, "short"));
    EXPECT_EQ(FileText(target), "short");
    ASSERT_TRUE(WriteFileAtomically(folder / "new.ini", ""));
    EXPECT_TRUE(fs::is_regular_file(folder / "new.ini"));
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));
}

TEST(AtomicWrite, FailureLeavesTargetAndNoTemporary) {
    ScratchFolder folder;
    fs::create_directory(folder / "folder");
    EXPECT_FALSE(WriteFileAtomically(folder / "folder", "x"));  // never replaces a folder
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
    // A target whose parent folder does not exist fails too, and neither failure may leave a
    // temporary behind.
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "file", "x"));
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));
}

TEST(AtomicWrite, TemporaryNamesAreRecognised) {
    // Of these names only the first is taken for a temporary; the rest show that the ".tvsave~"
    // ending alone, that ending without the leading dot, a plain hidden name or another "~" ending
    // are not enough.
    EXPECT_TRUE(IsSaveTemporaryName(".demo.tvs.0a1b2c3d4e5f.tvsave~"));
    for (const char* name : {"demo.tvs", ".tvsave~", "demo.tvsave~", ".hidden", "TVData.bin.part~"}) {
        EXPECT_FALSE(IsSaveTemporaryName(name)) << name;
    }
}

// Whatever is planted in the folder under temporary-like names, a save writes only its target.
TEST(AtomicWrite, PlantedLinksAreNeverFollowed) {
    ScratchFolder folder;
    const fs::path outside = folder / "outside.txt";
    WriteText(outside, "precious");
    fs::create_directory(folder / "work");
    const fs::path target = folder / "work" / "out.bin";
    // Every planted name is a link to outside.txt, one in the very shape IsSaveTemporaryName
    // accepts, so a save that wrote through any of them would overwrite "precious".
    for (const char* name : {"out.bin.part~", "out.bin.tmp~", "out.bin.part", ".out.bin.tvsave~"}) {
        fs::create_symlink(outside, folder / "work" / name);
    }
    for (int round = 0; round < 20; ++round) ASSERT_TRUE(WriteFileAtomically(target, "saved"));
    EXPECT_EQ(FileText(outside), "precious");
    EXPECT_EQ(FileText(target), "saved");
    // The target ends as a regular file of its own, not as one more link.
    EXPECT_FALSE(fs::is_symlink(target));
}

TEST(AtomicWrite, PermissionBitsAreKept) {
    ScratchFolder folder;
    const fs::path target = folder / "settings.ini";
    WriteText(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // With umask 022 a file that did not exist is expected at 0644, which is 0666 with the 022
    // bits cleared; the old umask is restored before the check so later tests see it unchanged.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(folder / "fresh", "new"));
    ::umask(mask);
    EXPECT_EQ(fs::status(folder / "fresh").permissions(), fs::perms(0644));
}

TEST(AtomicWrite, SaveThroughLinkReplacesItsTargetAndKeepsTheLink) {
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    const fs::path real = folder / "real" / "data.ini";
    WriteText(real, "old");
    // chain.ini points to link.ini, which points on to real/data.ini, so the save must follow two
    // links to reach the file it rewrites, and both links must stay links.
    fs::create_symlink("real/data.ini", folder / "link.ini");  // relative, resolved from the link's folder
    fs::create_symlink(folder / "link.ini", folder / "chain.ini");
    ASSERT_TRUE(WriteFileAtomically(folder / "chain.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(folder / "chain.ini"));
    EXPECT_EQ(FileText(real), "new");
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));
    // The rewritten file lives in another folder than the name saved to, so both folders are
    // checked for leftovers.
    EXPECT_FALSE(HasSaveTemporary(folder / "real"));

    // Two links naming each other never reach a file, so the save must fail rather than follow
    // them forever.
    fs::create_symlink("loop.a", folder / "loop.b");
    fs::create_symlink("loop.b", folder / "loop.a");
    EXPECT_FALSE(WriteFileAtomically(folder / "loop.a", "x"));
}

TEST(AtomicWrite, WriterInPiecesCommitsOrLeavesTargetUntouched) {
    ScratchFolder folder;
    const fs::path target = folder / "Demo.tvi";
    WriteText(target, "old package");
    {
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(target));
        ASSERT_TRUE(writer.Write("half a "));
        // While the writer is open, its partial content sits in a temporary beside the target, not
        // in the target.
        EXPECT_TRUE(HasSaveTemporary(folder.Path()));
    }  // dropped without Commit
    EXPECT_EQ(FileText(target), "old package");
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(target));
    const std::uint8_t tail[] = {'n', 'e', 'w'};
    ASSERT_TRUE(writer.Write("all "));
    // Write takes text or a byte pointer with a length, and the pieces land in order, giving "all
    // new".
    ASSERT_TRUE(writer.Write(tail, sizeof tail));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(FileText(target), "all new");
    EXPECT_FALSE(writer.Write("more"));  // closed after Commit
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));
}

// Two processes saving one file at once: every read sees one of the two contents, whole.
TEST(AtomicWrite, ConcurrentSavesNeverMixOrTear) {
    ScratchFolder folder;
    const fs::path target = folder / "TVData.bin";
    // The contents differ in letter and in length, so a mix of the two or a file cut short reads
    // as neither.
    const std::string contents[2] = {std::string(200000, 'a'), std::string(150000, 'b')};
    ASSERT_TRUE(WriteFileAtomically(target, contents[0]));
    constexpr int kRounds = 60;
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        // Each child runs 60 saves of its own content and reports through its exit status; _exit
        // skips the atexit handlers and static destructors inherited from the parent.
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            bool ok = true;
            // The save sits left of &&, so every round runs even after an earlier failure.
            for (int round = 0; round < kRounds; ++round) ok = WriteFileAtomically(target, contents[i]) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    int running = 2;
    while (running > 0) {
        const std::string seen = FileText(target);
        EXPECT_TRUE(seen == contents[0] || seen == contents[1])
            << "a torn file of " << seen.size() << " bytes";
        for (pid_t& child : children) {
            int status = 0;
            // WNOHANG keeps the parent reading while children run; a reaped child is set to 0 so
            // it is not waited for or counted twice.
            if (child != 0 && ::waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported failure";
                child = 0;
                --running;
            }
        }
    }
    const std::string last = FileText(target);
    EXPECT_TRUE(last == contents[0] || last == contents[1]);
    EXPECT_FALSE(HasSaveTemporary(folder.Path()));
}

}  // namespace
