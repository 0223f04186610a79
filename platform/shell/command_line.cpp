/*
 * Splits a command line into words by backslash and quote rules and builds the reverse with
 * QuoteArgument. SplitCommandLineWords gives each word's unquoted text, its begin and end offsets
 * in the line, and whether a quote took part in it. SplitCommandLine keeps only the texts, and
 * CommandLineTakenWhole joins arguments back into one string for programs that read the whole line
 * as a single name.
 */
#include "platform/shell/command_line.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::vector<CommandLineWord> SplitCommandLineWords(std::string_view line) {
    std::vector<CommandLineWord> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && IsBlank(line[i])) ++i;
        // Only blanks were left, or the line was empty: an empty line gives an empty vector.
        if (i >= n) break;
        CommandLineWord word;
        // begin is the offset of the word's first character in line, which may be an opening
        // quote.
        word.begin = i;
        bool quoted = false;
        // Blanks end the word only outside quotes.
        while (i < n && (quoted || !IsBlank(line[i]))) {
            const char c = line[i];
            if (c == '\\') {
                std::size_t backslashes = 0;
                while (i < n && line[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                // Before a quote, each pair of backslashes gives one backslash, and an odd one
                // left over escapes the quote: three backslashes and a quote give one backslash
                // and a literal quote, while two give one backslash and the quote then toggles
                // quoting.
                if (i < n && line[i] == '"') {
                    word.text.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        word.text.push_back('"');
                        word.hadQuote = true;
                        ++i;
                    }
                    // An even count leaves the quote for the next round, which toggles.
                } else {
                    word.text.append(backslashes, '\\');
                }
                continue;
            }
            if (c == '"') {
                word.hadQuote = true;
                // Outside quotes, two quotes in a row only open and close quoting, so "" alone
                // gives an empty word, which is still kept.
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    // A doubled quote inside quotes is one literal quote.
                    word.text.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            word.text.push_back(c);
            ++i;
        }
        // end is one past the last character consumed, including any closing quote.
        word.end = i;
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    for (CommandLineWord& word : SplitCommandLineWords(line)) arguments.push_back(std::move(word.text));
    return arguments;
}

std::string QuoteArgument(std::string_view argument) {
    // Plain words pass unchanged; their backslashes need no escaping, because only a following
    // quote makes backslashes special.
    const bool plain = !argument.empty() && argument.find_first_of(" \t\n\r\"") == std::string_view::npos;
    if (plain) return std::string(argument);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Backslashes before a quote are doubled and one more escapes the quote: a\"b becomes
            // "a\\\"b".
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted.push_back(c);
    }
    // Backslashes before the closing quote are doubled so that they stay literal.
    quoted.append(backslashes * 2, '\\');
    quoted.push_back('"');
    return quoted;
}

// Joins the arguments with one space each, then drops one pair of quotes around the whole: "C:\My
// and File.txt" give C:\My File.txt.
std::string CommandLineTakenWhole(const std::vector<std::string>& arguments) {
    std::string whole;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) whole.push_back(' ');
        whole += arguments[i];
    }
    // At least two characters, so a lone quote is kept.
    if (whole.size() >= 2 && whole.front() == '"' && whole.back() == '"') {
        whole = whole.substr(1, whole.size() - 2);
    }
    return whole;
}

std::string CommandLineTakenWhole(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Skips argv[0] and any null entries, and gives an empty string for a null argv.
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr) arguments.emplace_back(argv[i]);
    }
    return CommandLineTakenWhole(arguments);
}
