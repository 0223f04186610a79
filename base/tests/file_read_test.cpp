/*
 * Checks that ReadWholeFile reads only regular files, whole, into text or bytes within a size cap,
 * and that OpenRegularFile refuses the same things when handing back an open FILE*. Each refusal
 * must empty the output and give a FileReadResult whose FileReadMessage is not empty.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "base/file_read.h"
#include "base/tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace base_test;

TEST(FileRead, ReadsARegularFileWhole) {
    ScratchFolder folder;
    // Six bytes holding a NUL and CR LF; a cap equal to the file's size is still accepted, and the
    // bytes come back unchanged.
    const std::string text("a\0b\r\nc", 6);
    WriteText(folder / "file", text);
    std::string asText;
    std::vector<std::uint8_t> asBytes;
    EXPECT_EQ(ReadWholeFile(folder / "file", asText, 6), FileReadResult::Ok);
    EXPECT_EQ(asText, text);
    EXPECT_EQ(ReadWholeFile(folder / "file", asBytes, 100), FileReadResult::Ok);
    EXPECT_EQ(asBytes, std::vector<std::uint8_t>(text.begin(), text.end()));
    WriteText(folder / "empty", "");
    EXPECT_EQ(ReadWholeFile(folder / "empty", asBytes, 0), FileReadResult::Ok);
    EXPECT_TRUE(asBytes.empty());
    fs::create_symlink("file", folder / "link");  // a link to a regular file is read
    EXPECT_EQ(ReadWholeFile(folder / "link", asText, 6), FileReadResult::Ok);
    std::FILE* file = nullptr;
    // On Ok the caller owns an open FILE* and must close it; seeking to 5 reads back the last
    // byte, 'c'.
    ASSERT_EQ(OpenRegularFile(folder / "file", file), FileReadResult::Ok);
    char last = 0;
    EXPECT_TRUE(std::fseek(file, 5, SEEK_SET) == 0 && std::fread(&last, 1, 1, file) == 1 && last == 'c');
    std::fclose(file);
}

// A pipe would block a plain open forever; it, a folder and a device are refused at once.
TEST(FileRead, RefusesWhatIsNotARegularFile) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "picture.bmp").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.tvs");
    // 1001 bytes against a cap of 1000 is one byte over, so this one is TooLarge rather than
    // unreadable.
    WriteText(folder / "big", std::string(1001, 'x'));
    struct Case {
        fs::path path;
        std::uint64_t cap;
        FileReadResult expected;
    } cases[] = {
        {folder / "picture.bmp", 1000, FileReadResult::NotRegularFile},
        {folder / "folder.tvs", 1000, FileReadResult::NotRegularFile},
        {"/dev/zero", 1000, FileReadResult::NotRegularFile},
        {folder / "big", 1000, FileReadResult::TooLarge},
        {folder / "missing", 1000, FileReadResult::CannotOpen},
    };
    for (const Case& c : cases) {
        // The output starts non-empty so each refusal can be seen to clear it.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(ReadWholeFile(c.path, bytes, c.cap), c.expected) << c.path;
        EXPECT_TRUE(bytes.empty()) << c.path;
        EXPECT_FALSE(FileReadMessage(c.expected).empty());
        // OpenRegularFile takes no cap, so the TooLarge case is checked only through
        // ReadWholeFile.
        if (c.expected != FileReadResult::TooLarge) {
            std::FILE* file = nullptr;
            EXPECT_EQ(OpenRegularFile(c.path, file), c.expected) << c.path;
            EXPECT_EQ(file, nullptr);
        }
    }
    EXPECT_NE(FileReadMessage(FileReadResult::NotRegularFile), FileReadMessage(FileReadResult::TooLarge));
}

}  // namespace
