/*
 * Tests filling a new-application template and writing the result. FillTemplate replaces the first
 * occurrence of each $(Key) placeholder from WizardValues and the date, then cuts the text at
 * $(Copy) and reads a copy list from what follows. WriteNewApplication reads a template from the
 * Templates folder under the given program folder, writes the script, creates the media folder and
 * copies listed files into it without overwriting. WriteScriptHandOver rewrites Msg.ini with just
 * the script path.
 */
#include "editor/logic/template_fill.h"
#include "editor/logic/new_application.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace {

// Sets tm_wday by hand; the filled date text includes a weekday name.
std::tm Day() {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 9;
    date.tm_wday = 3;
    return date;
}

TEST(TemplateFill, ReplacesFirstOccurrenceOfEachKey) {
    WizardValues values;
    values.appName = "Tour";
    values.comment = "two\r\nlines";
    const FilledTemplate filled = FillTemplate(
        "$(Date)|$(AppName)|$(AppName)|$(Author)|$(Comment)|$(Media)|$(Size)|$(Pos)|$(Blackout)|", values,
        Day());
    // Unset values take defaults such as New author and Media; with the default centred position
    // Pos writes nothing, and Blackout is empty when off.
    EXPECT_EQ(filled.script,
              "Wednesday, December 9, 2026|Tour|$(AppName)|New author|two\r\nlines|Media|SIZE = 640, 480|||");
    EXPECT_TRUE(filled.copyList.empty());
}

TEST(TemplateFill, SpecifiedPositionAndBlackout) {
    WizardValues values;
    values.centre = false;
    values.blackout = true;
    values.width = 800;
    values.height = 600;
    EXPECT_EQ(FillTemplate("$(Size) $(Pos) $(Blackout)", values, Day()).script,
              "SIZE = 800, 600 POS = 0, 0 BLACKOUT = yes");
}

TEST(TemplateFill, TypedValuesAreNotPlaceholders) {
    WizardValues values;
    // Typed values are inserted as they are, so the $(Author) typed in the name stays while the
    // template's one is replaced, and the typed $(Copy) starts no list.
    values.appName = "$(Author) and $(Copy) list,";
    const FilledTemplate filled = FillTemplate("$(AppName) by $(Author)\n$(Copy)\na.bmp,\n", values, Day());
    EXPECT_EQ(filled.script, "$(Author) and $(Copy) list, by New author\n");
    EXPECT_EQ(filled.copyList, std::vector<std::string>{"a.bmp"});
}

TEST(TemplateFill, CopyListCommaRule) {
    // Only entries followed by a comma are taken, with blanks and line breaks around them trimmed;
    // an unclosed $(Copy ends the script there with no list.
    EXPECT_EQ(ParseCopyList(" a.bmp, b.wav"), std::vector<std::string>{"a.bmp"});
    EXPECT_EQ(ParseCopyList(" a.bmp,\r\n\tb.wav ,"), (std::vector<std::string>{"a.bmp", "b.wav"}));
    EXPECT_TRUE(ParseCopyList("no comma").empty());
    EXPECT_TRUE(FillTemplate("x$(Copy", WizardValues(), Day()).copyList.empty());
    EXPECT_EQ(FillTemplate("x$(Copy", WizardValues(), Day()).script, "x");
}

class NewApplicationTest : public ::testing::Test {
protected:
    std::filesystem::path Root() const { return std::filesystem::path(dir_.path().toStdString()); }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    QTemporaryDir dir_;
};

TEST_F(NewApplicationTest, WritesScriptAndCopiesMediaWithoutOverwriting) {
    const auto program = Root() / "bin";
    Write(program / "Templates" / "Puzzle.tvs",
          "NAME = \"$(AppName)\"\r\nMEDIA = \"$(Media)\"\r\n$(Copy)\r\nPiece.bmp,\r\nsub\\Tune.wav,\r\n");
    Write(program / "Templates" / "Piece.bmp", "template piece");
    Write(program / "Templates" / "sub" / "Tune.wav", "tune");
    Write(Root() / "Scripts" / "Art" / "Piece.bmp", "author's own piece");
    WizardValues values;
    values.media = "Art";
    const auto script = Root() / "Scripts" / "game.tvs";
    // The Piece.bmp already in the media folder keeps the author's content, and sub\Tune.wav lands
    // directly in the media folder without its subfolder.
    const NewApplicationResult result = WriteNewApplication(program, "Puzzle", values, script, Day());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Read(script), "NAME = \"New application\"\r\nMEDIA = \"Art\"\r\n");
    EXPECT_EQ(Read(Root() / "Scripts" / "Art" / "Piece.bmp"), "author's own piece");
    EXPECT_EQ(Read(Root() / "Scripts" / "Art" / "Tune.wav"), "tune");
}

TEST_F(NewApplicationTest, MissingTemplateNamesItsPathAndLeavesMediaFolder) {
    const auto script = Root() / "game.tvs";
    // The default media folder is still created despite the failure, and no script is written.
    const NewApplicationResult result = WriteNewApplication(Root(), "Cartoon", WizardValues(), script, Day());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Template file not found: " + (Root() / "Templates" / "Cartoon.tvs").string());
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "Media"));
    EXPECT_FALSE(std::filesystem::exists(script));
}

TEST_F(NewApplicationTest, HandOverFileIsRewrittenWhole) {
    Write(Root() / "Msg.ini", "[Other]\nKey=1\n");
    ASSERT_TRUE(WriteScriptHandOver(Root(), "/home/a/Scripts/game.tvs"));
    EXPECT_EQ(Read(Root() / "Msg.ini"), "[Msg]\nStr=/home/a/Scripts/game.tvs\n");
    // A path containing a line break is refused.
    EXPECT_FALSE(WriteScriptHandOver(Root(), "/a\nb.tvs"));
}

}  // namespace
