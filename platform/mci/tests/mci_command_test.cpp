/*
 * Covers the word splitter and parser for MCI command strings, the integer reader over their
 * arguments, and the error text lookup. ParseMciCommand gives the verb, device and remaining
 * words, or on failure nothing plus a code in its out parameter. QuoteMciArgument and
 * SplitMciWords must round-trip any name, including empty ones and ones with quotes.
 */
#include "platform/mci/mci_command.h"

#include <gtest/gtest.h>

#include "platform/mci/mci_errors.h"

namespace {

TEST(MciCommand, SplitsWordsAndQuotedNames) {
    int error = -1;
    const auto command =
        ParseMciCommand("  OPEN \"C:\\my media\\a b.wav\"   alias Media0 parent 5 style child", error);
    // The verb is folded to lower case; the device and the arguments keep their case, and the
    // quotes around the device are removed while its backslashes are kept.
    ASSERT_TRUE(command);
    EXPECT_EQ(error, mci_error::kNone);
    EXPECT_EQ(command->verb, "open");
    EXPECT_EQ(command->device, "C:\\my media\\a b.wav");
    EXPECT_EQ(command->arguments,
              (std::vector<std::string>{"alias", "Media0", "parent", "5", "style", "child"}));
}

TEST(MciCommand, QuotedWordReadsBackExactly) {
    for (const std::string name :
         {"plain.wav", "with blanks.wav", "say \"hi\".wav", "\"", "\"\"", "", "a\tb"}) {
        int error = -1;
        const auto words = SplitMciWords("open " + QuoteMciArgument(name) + " alias X", error);
        ASSERT_TRUE(words) << name;
        ASSERT_EQ(words->size(), 4u) << name;
        EXPECT_EQ((*words)[1], name);
        EXPECT_EQ((*words)[2], "alias");
    }
}

TEST(MciCommand, MalformedCommandsAreErrors) {
    struct Case {
        std::string text;
        int error;
    };
    const Case cases[] = {
        {"", mci_error::kMissingCommandString},
        {"   \t ", mci_error::kMissingCommandString},
        {"play", mci_error::kMissingDeviceName},
        {"open \"unterminated.wav alias A", mci_error::kNoClosingQuote},
        {"open \"a\"\"", mci_error::kNoClosingQuote},
        {"play " + std::string(kMaxMciCommandLength, 'x'), mci_error::kParamOverflow},
    };
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_FALSE(ParseMciCommand(c.text, error)) << c.text.substr(0, 40);
        EXPECT_EQ(error, c.error) << c.text.substr(0, 40);
    }
}

TEST(MciCommand, IntegersAreDecimalAndChecked) {
    // +4 is accepted; x1, 1x, the empty word and a number too large for the integer type are bad.
    const std::vector<std::string> words{"12", "-3", "+4", "x1", "1x", "", "99999999999999999999999"};
    MciArgumentReader reader(words);
    int error = 0;
    EXPECT_EQ(reader.TakeInteger(error), 12);
    EXPECT_EQ(reader.TakeInteger(error), -3);
    EXPECT_EQ(reader.TakeInteger(error), 4);
    // A bad word is not consumed, so TakeWord is needed to step past each one; otherwise the third
    // round would find the words used up.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(reader.TakeInteger(error));
        EXPECT_EQ(error, mci_error::kBadInteger);
        reader.TakeWord();
    }
    // With every word taken, the error is kNoInteger instead of kBadInteger.
    EXPECT_FALSE(reader.TakeInteger(error));
    EXPECT_EQ(error, mci_error::kNoInteger);
}

TEST(MciErrors, TextsComeFromOurTable) {
    char buffer[256];
    EXPECT_TRUE(MciGetErrorString(mci_error::kFileNotFound, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "The media file was not found.");
    char small[8];
    // A short buffer gets as much as fits plus the terminating null: 8 bytes hold 7 characters.
    EXPECT_TRUE(MciGetErrorString(mci_error::kFileNotFound, small, sizeof small));
    EXPECT_STREQ(small, "The med");
    // An unknown code returns false and leaves the buffer empty, while MciErrorText builds a text
    // around the number.
    EXPECT_FALSE(MciGetErrorString(12345, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(MciErrorText(12345), "Unknown media error 12345.");
}

}  // namespace
