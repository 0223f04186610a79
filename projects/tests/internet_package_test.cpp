/*
 * Tests the Internet package: BuildInternetPackage and CollectPackageMembers run against a scratch
 * Setup folder, and InternetPackageReader reads packages from package_test::AssemblePackage, some
 * of them damaged. Build tests compare the whole written file with AssemblePackage's bytes for the
 * expected member list, so member order, backslash names and layout are checked at once. Reader
 * tests overwrite single little-endian words to reach each refusal, and one flips a code byte to
 * show damage stays in its member.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/little_endian.h"
#include "base/tests/scratch_folder.h"
#include "projects/internet_package_builder.h"
#include "projects/internet_package_format.h"
#include "projects/internet_package_reader.h"
#include "projects/tests/package_test_support.h"

using namespace nvff_test;
using package_test::AssemblePackage;
namespace fs = std::filesystem;

namespace {

// A Setup folder with TVData.bin and the given media files (paths with "/").
struct SetupFolder {
    // root is declared before setup and internet, and members are initialized in declaration
    // order, so both paths are built from an existing root.
    ScratchFolder root;
    fs::path setup = root / "Setup";
    fs::path internet = root / "Internet";

    explicit SetupFolder(const std::vector<std::pair<std::string, Bytes>>& media) {
        fs::create_directories(setup);
        fs::create_directories(internet);
        // Every folder gets the data file, which each expected package lists as its first member.
        WriteFile(setup / "TVData.bin", MixedBytes(3000, 1));
        for (const auto& [name, data] : media) {
            // A nested name such as "sub/deeper/x.txt" needs its parent folders made before the
            // file can be written.
            fs::create_directories((setup / "Media" / name).parent_path());
            WriteFile(setup / "Media" / name, data);
        }
    }
};

}  // namespace

TEST(InternetPackage, ProjectWithoutMediaHasTheDataFileOnly) {
    SetupFolder folder({});
    std::vector<int> progress;
    const auto result = BuildInternetPackage(folder.setup, "Demo", folder.internet,
                                             [&](int percent) { progress.push_back(percent); });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.package, folder.internet / "Demo.tvi");
    EXPECT_EQ(ReadFile(result.package),
              AssemblePackage({{"TVData.bin", ReadFile(folder.setup / "TVData.bin")}}));
    // With a single member the only report is (0 * 100 + 100) / 1 = 100.
    EXPECT_EQ(progress, std::vector<int>{100});
    // A build that succeeded must still leave no temporary file beside the package.
    EXPECT_FALSE(base_test::HasSaveTemporary(folder.internet));
}

TEST(InternetPackage, NestedMediaComeFilesFirstInNameOrder) {
    // The names mix case and depth, and "Other/y" is an empty file. The expected order puts
    // Media's own files before its subfolders, and z.gif before the folder deeper inside sub.
    SetupFolder folder({{"b.wav", RandomBytes(5000, 2)},
                        {"A.bmp", Bytes(70000, 7)},
                        {"sub/z.gif", RandomBytes(100, 3)},
                        {"sub/deeper/x.txt", MixedBytes(40000, 4)},
                        {"Other/y", {}},
                        {"c.avi", MixedBytes(1, 5)}});
    std::vector<int> progress;
    const auto result = BuildInternetPackage(folder.setup, "Demo", folder.internet,
                                             [&](int percent) { progress.push_back(percent); });
    ASSERT_TRUE(result.ok) << result.error;

    const std::vector<std::string> names = {"TVData.bin",
                                            "Media\\A.bmp",
                                            "Media\\b.wav",
                                            "Media\\c.avi",
                                            "Media\\Other\\y",
                                            "Media\\sub\\z.gif",
                                            "Media\\sub\\deeper\\x.txt"};
    std::vector<std::pair<std::string, Bytes>> members;
    // Each expected member's bytes are read from the Setup folder, so the comparison does not
    // depend on how the builder read them.
    for (const std::string& name : names) members.push_back({name, ReadFile(MemberFile(folder.setup, name))});
    EXPECT_EQ(ReadFile(result.package), AssemblePackage(members));
    // (i * 100 + 100) / n for n = 7.
    EXPECT_EQ(progress, (std::vector<int>{14, 28, 42, 57, 71, 85, 100}));

    InternetPackageReader reader;
    ASSERT_TRUE(reader.Open(result.package)) << reader.Error();
    ASSERT_EQ(reader.Members().size(), names.size());
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PackageMember& member = reader.Members()[i];
        EXPECT_EQ(member.name, names[i]);
        EXPECT_EQ(member.originalLength, members[i].second.size());
        // The first member's codes start 16 bytes in (8 signature bytes, then 8 bytes of the
        // member's lengths); each later member adds only its own 8 bytes. The members are
        // contiguous, so this running sum ends where the directory begins.
        sum += (i == 0 ? 16 : 8) + member.compressedLength;
        EXPECT_EQ(reader.ExpandToMemory(i), members[i].second) << names[i];
    }
    EXPECT_EQ(reader.DirectoryOffset(), sum);
}

TEST(InternetPackage, SkipsLinkedFoldersAndSpecialFiles) {
    SetupFolder folder({{"a.bmp", Bytes(10, 1)}});
    // Media/loop leads back to Media and would never end if followed. Media/alias.bmp is a link to
    // a file in Media.
    fs::create_directory_symlink(folder.setup / "Media", folder.setup / "Media" / "loop");
    fs::create_symlink(folder.setup / "Media" / "a.bmp", folder.setup / "Media" / "alias.bmp");
    std::string error;
    const auto members = CollectPackageMembers(folder.setup, error);
    ASSERT_TRUE(members) << error;
    // The folder link is left out entirely, while the file link is listed under its own name.
    EXPECT_EQ(*members, (std::vector<std::string>{"TVData.bin", "Media\\a.bmp", "Media\\alias.bmp"}));
}

TEST(InternetPackage, UnreadableMemberFailsAndLeavesTheOldPackage) {
    SetupFolder folder({{"a.bmp", Bytes(10, 1)}});
    // A first good build leaves the package whose bytes must survive the failing builds below.
    ASSERT_TRUE(BuildInternetPackage(folder.setup, "Demo", folder.internet).ok);
    const Bytes before = ReadFile(folder.internet / "Demo.tvi");

    // Without the data file the next build cannot read its first member and must fail.
    fs::remove(folder.setup / "TVData.bin");
    const auto result = BuildInternetPackage(folder.setup, "Demo", folder.internet);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("TVData.bin"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(folder.internet / "Demo.tvi"), before);
    EXPECT_FALSE(base_test::HasSaveTemporary(folder.internet));

    // A pipe in the data file's place is refused, not waited on.
    ASSERT_EQ(::mkfifo((folder.setup / "TVData.bin").c_str(), 0600), 0);
    const auto piped = BuildInternetPackage(folder.setup, "Demo", folder.internet);
    EXPECT_FALSE(piped.ok);
    EXPECT_NE(piped.error.find("not a regular file"), std::string::npos) << piped.error;
    EXPECT_EQ(ReadFile(folder.internet / "Demo.tvi"), before);

    // A member that is a folder cannot be read either.
    InternetPackageBuilder builder;
    // A folder given straight to the builder as a member name must fail at Write, leaving neither
    // the package nor a temporary.
    builder.AddMember("Media");
    std::string error;
    EXPECT_FALSE(builder.Write(folder.setup, folder.internet / "x.tvi", {}, error));
    EXPECT_FALSE(fs::exists(folder.internet / "x.tvi"));
    EXPECT_FALSE(base_test::HasSaveTemporary(folder.internet));
}

TEST(InternetPackage, MissingOutputFolderIsAnError) {
    SetupFolder folder({});
    // The output folder "nowhere" is never created, so the build must fail instead of making it.
    const auto result = BuildInternetPackage(folder.setup, "Demo", folder.root / "nowhere");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("does not exist"), std::string::npos);
}

TEST(InternetPackageReader, RefusesDamagedPackages) {
    const Bytes good =
        AssemblePackage({{"TVData.bin", MixedBytes(2000, 1)}, {"Media\\a", RandomBytes(500, 2)}});
    // The last 4 bytes are the trailer holding the directory's offset.
    const std::uint32_t directory = ReadLe32(good.data() + good.size() - 4);
    // patched copies good and overwrites the 4 bytes at offset at with word in little-endian
    // order.
    const auto patched = [&](std::size_t at, std::uint32_t word) {
        Bytes b = good;
        WriteLe32(b.data() + at, word);
        return b;
    };
    Bytes longer = good;
    // A zero byte slipped in before the trailer lengthens the directory by one. The trailer still
    // points at its start, so the directory no longer ends at the trailer.
    longer.insert(longer.end() - 4, 0);
    Bytes shortMember = AssemblePackage({{"TVData.bin", MixedBytes(2000, 1)}});
    // Offset 12 is member 0's compressed length. Lowering it by one leaves a byte between the
    // member and the directory.
    WriteLe32(shortMember.data() + 12, ReadLe32(shortMember.data() + 12) - 1);
    Bytes huffman = good;
    // copy_n copies the 8 letters without the terminating zero over the signature.
    std::copy_n("NVFFHUFF", 8, huffman.begin());

    // The word at the directory offset is the member count, and the next word is the first name
    // length. 0xFFFFFFFF and 0x80000000 are expected to be reported as signed values, -1 and
    // -2147483648.
    const struct {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty file", {}, "too short"},
        {"not a package", Bytes(100, 'x'), "not an Internet package"},
        {"Huffman member", huffman, "Huffman streams are not supported"},
        {"trailer past the end", patched(good.size() - 4, static_cast<std::uint32_t>(good.size())),
         "outside the file"},
        {"trailer inside the header", patched(good.size() - 4, 3), "outside the file"},
        {"count zero", patched(directory, 0), "count 0"},
        {"count negative", patched(directory, 0xFFFFFFFFu), "count -1"},
        {"count too large", patched(directory, 1000), "count 1000"},
        {"count more than the names", patched(directory, 3), "directory ends early"},
        {"name length negative", patched(directory + 4, 0x80000000u), "name length of -2147483648"},
        {"name length past the directory", patched(directory + 4, 1000), "name length of 1000"},
        {"name length zero", patched(directory + 4, 0), "name length of 0"},
        {"directory longer than its names", longer, "does not end at the trailer"},
        {"member past the directory", patched(12, directory), "passes the start of the directory"},
        {"members short of the directory", shortMember, "do not end where the directory begins"},
        {"original length beyond the codes", patched(8, 0xFFFFFFF0u), "original length"},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same file again, and a fresh reader opens it each time.
        WriteFile(folder / "bad.tvi", c.bytes);
        InternetPackageReader reader;
        EXPECT_FALSE(reader.Open(folder / "bad.tvi"));
        EXPECT_NE(reader.Error().find(c.error), std::string::npos) << reader.Error();
    }
}

TEST(InternetPackageReader, DamagedCodesFailOnlyTheirMember) {
    Bytes package = AssemblePackage({{"TVData.bin", MixedBytes(2000, 1)}, {"Media\\a", MixedBytes(500, 2)}});
    package[16] ^= 0xFF;  // the first code of member 0 is no longer a byte
    ScratchFolder folder;
    WriteFile(folder / "p.tvi", package);
    InternetPackageReader reader;
    ASSERT_TRUE(reader.Open(folder / "p.tvi"));
    // Only the damaged member fails, and the reader's error names it.
    EXPECT_EQ(reader.ExpandToMemory(0), std::nullopt);
    EXPECT_NE(reader.Error().find("TVData.bin"), std::string::npos);
    // The second member still expands in full, so a bad code does not spoil the rest of the
    // package.
    EXPECT_EQ(reader.ExpandToMemory(1), MixedBytes(500, 2));
}
