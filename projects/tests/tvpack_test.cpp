/*
 * Exercises package extraction and the tvpack command on packages written into scratch folders.
 * Most packages come from AssemblePackage; one is built byte by byte, so its stated lengths can be
 * far larger than its data. The tvpack tests run RunTvpack in the same process and capture its two
 * streams. The extraction tests check which member names are refused and which links and special
 * files are refused. They also check that a failed extraction leaves no member and no save
 * temporary behind. One test runs the built program to check its exit status.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "base/tests/scratch_folder.h"
#include "medialib/streams/nvff_format.h"
#include "projects/internet_package_reader.h"
#include "projects/package_extraction.h"
#include "projects/tests/package_test_support.h"
#include "projects/tvpack_command.h"

using namespace nvff_test;
using package_test::AssemblePackage;
namespace fs = std::filesystem;

namespace {

// The exit code and everything written to standard output and standard error during one run.
struct ToolRun {
    int code;
    std::string out, err;
};

// Runs the command in this process with string streams in place of the console. The arguments
// exclude the program name.
ToolRun Tvpack(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunTvpack(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

// Backslashes become folder separators. A ".." inside a name part is allowed. Empty, absolute and
// drive-relative names are refused, as are "." and ".." parts, empty parts and a trailing
// separator, and each refusal gives a reason.
TEST(PackageExtraction, MemberNamesStayInsideTheFolder) {
    const struct {
        const char* name;
        const char* path;  // nullptr: refused
    } cases[] = {
        {"TVData.bin", "TVData.bin"},
        {"Media\\sub\\a.bmp", "Media/sub/a.bmp"},
        {"Media/a..b", "Media/a..b"},
        {"", nullptr},
        {"\\abs", nullptr},
        {"/abs", nullptr},
        {"C:\\x", nullptr},
        {"C:x", nullptr},
        {"..", nullptr},
        {"Media\\..\\..\\x", nullptr},
        {"Media/../x", nullptr},
        {".\\a", nullptr},
        {"a\\\\b", nullptr},
        {"a\\", nullptr},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto path = MemberRelativePath(c.name, why);
        if (c.path) {
            EXPECT_EQ(path, fs::path(c.path)) << c.name;
        } else {
            // A refused name yields no path, and the reason must not be empty.
            EXPECT_EQ(path, std::nullopt) << c.name;
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(PackageExtraction, RefusesAWayThroughALink) {
    ScratchFolder folder;
    WriteFile(folder / "p.tvi", AssemblePackage({{"TVData.bin", {'t'}}, {"Media\\a.bmp", {'a'}}}));
    fs::create_directories(folder / "outside");
    fs::create_directories(folder / "dir");
    // The Media folder is a link leading out of the target folder. Extraction must stop on it,
    // name the link in its error, and leave the link's target empty.
    fs::create_directory_symlink(folder / "outside", folder / "dir" / "Media");
    InternetPackageReader reader;
    ASSERT_TRUE(reader.Open(folder / "p.tvi"));
    std::string error;
    EXPECT_FALSE(ExtractPackage(reader, folder / "dir", error));
    EXPECT_NE(error.find("link"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(folder / "outside"));

    // A link standing where the file goes is refused as well.
    fs::remove(folder / "dir" / "Media");
    fs::create_directories(folder / "dir" / "Media");
    // This time the link stands at the member's own path, and it points at a file that does not
    // exist yet. A write through the link would create that file.
    fs::create_symlink(folder / "outside" / "target", folder / "dir" / "Media" / "a.bmp");
    EXPECT_FALSE(ExtractPackage(reader, folder / "dir", error));
    EXPECT_FALSE(fs::exists(folder / "outside" / "target"));

    // A hard link to a file outside and a pipe are refused, neither written through nor waited
    // on; a plain file is replaced; no member is left half written.
    fs::remove(folder / "dir" / "Media" / "a.bmp");
    WriteFile(folder / "outside" / "kept", std::string("kept"));
    // A hard link shares its data with the outside file. The test then checks that the outside
    // file still holds "kept".
    fs::create_hard_link(folder / "outside" / "kept", folder / "dir" / "Media" / "a.bmp");
    EXPECT_FALSE(ExtractPackage(reader, folder / "dir", error));
    EXPECT_NE(error.find("hard link"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(folder / "outside" / "kept"), Bytes({'k', 'e', 'p', 't'}));
    fs::remove(folder / "dir" / "Media" / "a.bmp");
    // Opening a FIFO for writing could block. The test only ends if the extractor refuses the FIFO
    // without opening it.
    ASSERT_EQ(::mkfifo((folder / "dir" / "Media" / "a.bmp").c_str(), 0600), 0);
    EXPECT_FALSE(ExtractPackage(reader, folder / "dir", error));
    // A refused member leaves no save temporary behind in its folder.
    EXPECT_FALSE(base_test::HasSaveTemporary(folder / "dir" / "Media"));
    fs::remove(folder / "dir" / "Media" / "a.bmp");
    WriteFile(folder / "dir" / "Media" / "a.bmp", std::string("old"));
    // An ordinary file already in place is replaced with the member's content.
    EXPECT_TRUE(ExtractPackage(reader, folder / "dir", error)) << error;
    EXPECT_EQ(ReadFile(folder / "dir" / "Media" / "a.bmp"), Bytes({'a'}));
    EXPECT_FALSE(base_test::HasSaveTemporary(folder / "dir" / "Media"));
}

// The folder a member goes into is swapped for a link after the way was walked and before the
// member is made (forced through the extractor's hook): the member still lands in the folder that
// was walked, never in the link's target.
TEST(PackageExtraction, AFolderSwappedForALinkMidwayCannotRedirectAMember) {
    ScratchFolder folder;
    WriteFile(folder / "p.tvi", AssemblePackage({{"TVData.bin", {'t'}}, {"Media\\a.bmp", {'a'}}}));
    fs::create_directories(folder / "outside");
    InternetPackageReader reader;
    ASSERT_TRUE(reader.Open(folder / "p.tvi"));
    ExtractOptions options;
    // Runs just before the named member is made. It moves the walked Media folder aside and puts a
    // link to "outside" in its place.
    options.beforeMember = [&](const std::string& name) {
        if (name != "Media\\a.bmp") return;
        fs::rename(folder / "dir" / "Media", folder / "dir" / "moved");
        fs::create_directory_symlink(folder / "outside", folder / "dir" / "Media");
    };
    std::string error;
    EXPECT_TRUE(ExtractPackage(reader, folder / "dir", error, options)) << error;
    EXPECT_TRUE(fs::is_empty(folder / "outside"));
    // The member lands in the folder that was walked, which now goes by the name "moved".
    EXPECT_EQ(ReadFile(folder / "dir" / "moved" / "a.bmp"), Bytes({'a'}));
}

// Each case must fail before any member is written. The check is that TVData.bin, the first
// member, is absent. Names equal but for case clash. So does a member named like a folder that
// another member goes into.
TEST(PackageExtraction, NamesThatClashOrHoldControlsAreRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        std::vector<std::string> names;
    } cases[] = {
        {"same name twice", {"TVData.bin", "Media\\a.bmp", "Media\\a.bmp"}},
        {"same name but for case", {"TVData.bin", "Media\\A.BMP", "media\\a.bmp"}},
        {"a file where a folder goes", {"TVData.bin", "Media", "Media\\a.bmp"}},
        {"a terminal escape", {"TVData.bin", "Media\\\x1b[31mred.bmp"}},
        {"a line break", {"TVData.bin", "Media\\a\nb.bmp"}},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        std::vector<std::pair<std::string, Bytes>> members;
        for (const std::string& name : c.names) members.push_back({name, {'x'}});
        WriteFile(folder / "p.tvi", AssemblePackage(members));
        InternetPackageReader reader;
        ASSERT_TRUE(reader.Open(folder / "p.tvi")) << c.what;
        std::string error;
        EXPECT_FALSE(ExtractPackage(reader, folder / "dir", error)) << c.what;
        EXPECT_FALSE(fs::exists(folder / "dir" / "TVData.bin")) << c.what;
    }
}

TEST(Tvpack, ListingsShowControlBytesEscaped) {
    ScratchFolder folder;
    WriteFile(folder / "p.tvi", AssemblePackage({{"TVData.bin", {'t'}},
                                                 {"Media\\\x1b[31mred\x7f\xc2\x9b\xff\xc3\xa9.bmp", {'x'}}}));
    const ToolRun run = Tvpack({"list", (folder / "p.tvi").string()});
    EXPECT_EQ(run.code, 0);
    // The name's ESC, DEL and 0xFF come out as text escapes. The C1 control is the pair C2 9B, and
    // it comes out as \xC2\x9B. The valid "é" (C3 A9) is kept as raw bytes. The backslash from the
    // name stands as it is.
    EXPECT_NE(run.out.find("Media\\\\x1B[31mred\\x7F\\xC2\\x9B\\xFF\xc3\xa9.bmp"), std::string::npos)
        << run.out;
    // No raw ESC byte may reach the listing.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

// A package of a few hundred kilobytes whose stated lengths add up to about 12 GB: refused before
// anything is written, by the limit that --force lifts or else by the free space of the target.
TEST(PackageExtraction, StatedLengthsAreSummedBeforeWriting) {
    ScratchFolder folder;
    // Three members of 150,000 code bytes each, stating 0xF0000000 bytes expanded: as much as such
    // codes could give, so the reader accepts them; nothing is expanded before the sum is checked.
    Bytes package(nvff::kMagics[2].begin(), nvff::kMagics[2].end());
    // The test asserts that 150,000 code bytes could expand to 0xF0000000, so the reader cannot
    // reject the stated length by itself.
    const std::uint32_t codes = 150000;
    ASSERT_LE(0xF0000000u, nvff::MaxOriginalLength(codes));
    for (int i = 0; i < 3; ++i) {
        package_test::PutLe32(package, 0xF0000000u);
        package_test::PutLe32(package, codes);
        package.insert(package.end(), codes, 0);
    }
    // The directory is written by hand as AssemblePackage does: the count, then each name with its
    // length, then this offset last.
    const auto directory = static_cast<std::uint32_t>(package.size());
    package_test::PutLe32(package, 3);
    for (const std::string name : {"TVData.bin", "Media\\a.bmp", "Media\\b.bmp"}) {
        package_test::PutLe32(package, static_cast<std::uint32_t>(name.size()));
        package.insert(package.end(), name.begin(), name.end());
    }
    package_test::PutLe32(package, directory);
    WriteFile(folder / "big.tvi", package);

    const std::string tvi = (folder / "big.tvi").string(), dir = (folder / "dir").string();
    // Three times 0xF0000000 bytes is about 12 GB, over the default limit, so the error must
    // mention --force.
    ToolRun run = Tvpack({"extract", tvi, dir});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
    // With --force the free space bounds it, or, where that much is free, the codes fail to
    // expand: either way no member is left.
    run = Tvpack({"extract", "--force", tvi, dir});
    // Even with --force, the run fails, and no member or save temporary is left behind.
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(fs::exists(folder / "dir" / "TVData.bin"));
    EXPECT_FALSE(base_test::HasSaveTemporary(folder / "dir"));
}

TEST(Tvpack, BuildListAndExtractRoundTrip) {
    ScratchFolder folder;
    // The picture goes into a nested folder, so the member name must come out as Media\pics\p.bmp,
    // with backslashes.
    const Bytes data = MixedBytes(10000, 1), picture = RandomBytes(3000, 2);
    fs::create_directories(folder / "Setup" / "Media" / "pics");
    WriteFile(folder / "Setup" / "TVData.bin", data);
    WriteFile(folder / "Setup" / "Media" / "pics" / "p.bmp", picture);
    const std::string package = (folder / "out.tvi").string();

    const ToolRun build = Tvpack({"build", (folder / "Setup").string(), package});
    ASSERT_EQ(build.code, 0) << build.err;
    // Build reports the member count in its output.
    EXPECT_NE(build.out.find("2 members"), std::string::npos);

    const ToolRun list = Tvpack({"list", package});
    ASSERT_EQ(list.code, 0) << list.err;
    InternetPackageReader reader;
    ASSERT_TRUE(reader.Open(package));
    // The expected row is built in the same format the listing uses. It reads the compressed
    // length from the package, since that length depends on the compressor.
    char row[80];
    std::snprintf(row, sizeof row, "%10u  %10u  Media\\pics\\p.bmp\n", 3000u,
                  reader.Members()[1].compressedLength);
    EXPECT_NE(list.out.find(row), std::string::npos) << list.out;
    // The listing starts with the column header line.
    EXPECT_EQ(list.out.rfind("  Original  Compressed  Name\n", 0), 0u);

    const ToolRun extract = Tvpack({"extract", package, (folder / "x").string()});
    ASSERT_EQ(extract.code, 0) << extract.err;
    // Extraction recreates the nested folder, and each member comes back byte for byte.
    EXPECT_EQ(ReadFile(folder / "x" / "TVData.bin"), data);
    EXPECT_EQ(ReadFile(folder / "x" / "Media" / "pics" / "p.bmp"), picture);
}

TEST(Tvpack, FailsWithAClearMessage) {
    ScratchFolder folder;
    // A hundred bytes that are not a package, to be refused with "not an Internet package".
    WriteFile(folder / "junk.tvi", std::string(100, 'j'));
    WriteFile(folder / "escape.tvi",
              AssemblePackage({{"TVData.bin", {'t'}}, {"Media\\..\\..\\evil", {'e'}}}));
    // A pipe or folder named like a package is refused at once, never waited on.
    ASSERT_EQ(::mkfifo((folder / "pipe.tvi").c_str(), 0600), 0);
    // A pipe and a folder named like packages. Both must be refused as not regular files.
    fs::create_directory(folder / "folder.tvi");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "usage: tvpack"},
        {{"pack", "a", "b"}, "usage: tvpack"},
        {{"list"}, "usage: tvpack"},
        {{"list", (folder / "missing.tvi").string()}, "cannot be read"},
        {{"list", (folder / "junk.tvi").string()}, "not an Internet package"},
        {{"list", (folder / "pipe.tvi").string()}, "not a regular file"},
        {{"extract", (folder / "pipe.tvi").string(), (folder / "x").string()}, "not a regular file"},
        {{"list", (folder / "folder.tvi").string()}, "not a regular file"},
        {{"build", (folder / "nosetup").string(), (folder / "o.tvi").string()},
         "TVData.bin: cannot be opened"},
        {{"extract", (folder / "escape.tvi").string(), (folder / "x").string()}, "is refused"},
    };
    // Every failure exits with 1, and its message is written to standard error.
    for (const auto& c : cases) {
        const ToolRun run = Tvpack(c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Nothing of the refused package was written.
    EXPECT_FALSE(fs::exists(folder / "x" / "TVData.bin"));
    // The escaping member would land two levels above x, in the scratch folder itself.
    EXPECT_FALSE(fs::exists(folder / "evil"));
    EXPECT_FALSE(fs::exists(folder / "o.tvi"));
}

TEST(Tvpack, ProgramExitsWithOneOnBadUse) {
    // TAVRIN_BIN_DIR locates the built program, which is run with no arguments and its output
    // discarded.
    const std::string program = std::string(TAVRIN_BIN_DIR) + "/tvpack";
    ASSERT_TRUE(fs::exists(program));
    // std::system returns a wait status, so the exit code is read through WIFEXITED and
    // WEXITSTATUS.
    const int status = std::system((program + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(Tvpack, BuildRefusesANameItsExtractorWouldRefuse) {
    ScratchFolder folder;
    fs::create_directories(folder / "Setup" / "Media");
    WriteFile(folder / "Setup" / "TVData.bin", Bytes{'t'});
    // A file name with a colon that build must refuse by name.
    WriteFile(folder / "Setup" / "Media" / "clip:1.wav", Bytes{'w'});
    const ToolRun build = Tvpack({"build", (folder / "Setup").string(), (folder / "o.tvi").string()});
    EXPECT_EQ(build.code, 1);
    // The refusal happens before any output file is created.
    EXPECT_NE(build.err.find("clip:1.wav: cannot be packed"), std::string::npos) << build.err;
    EXPECT_FALSE(fs::exists(folder / "o.tvi"));
}
