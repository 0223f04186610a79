/*
 * Turns an MCI command string into words and then into a command. Blanks separate words, and a
 * double-quoted word may hold blanks, with a doubled quote inside it standing for one quote. The
 * first word becomes the lowercased verb, the second the device and the rest the arguments.
 * QuoteMciArgument builds the quoted form that the split reads back as one word, and
 * MciArgumentReader takes the arguments in order. Failures are reported through the int out
 * parameter, which is set to kNone on success.
 */
#include "platform/mci/mci_command.h"

#include <charconv>

#include "platform/mci/mci_errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Only ASCII A to Z are changed; every other byte, including non-ASCII, is kept as it is.
std::string MciLower(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The size check returns early, so words of different lengths are never copied to be lowered.
bool MciWordEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return MciLower(a) == MciLower(b);
}

// For example, play "a ""b"" c" wait gives the three words play, a "b" c and wait. A pair of
// quotes "" gives an empty word.
std::optional<std::vector<std::string>> SplitMciWords(std::string_view text, int& error) {
    if (text.size() > kMaxMciCommandLength) {
        error = mci_error::kParamOverflow;
        return std::nullopt;
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote inside quotes is one literal quote and does not end the
                    // word.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word += text[i++];
            }
            if (!closed) {
                error = mci_error::kNoClosingQuote;
                return std::nullopt;
            }
        } else {
            while (i < text.size() && !IsBlank(text[i])) word += text[i++];
        }
        words.push_back(std::move(word));
    }
    error = mci_error::kNone;
    return words;
}

std::optional<MciCommand> ParseMciCommand(std::string_view text, int& error) {
    std::optional<std::vector<std::string>> words = SplitMciWords(text, error);
    if (!words) return std::nullopt;
    if (words->empty()) {
        error = mci_error::kMissingCommandString;
        return std::nullopt;
    }
    // An empty quoted second word counts as no device at all.
    if (words->size() < 2 || (*words)[1].empty()) {
        error = mci_error::kMissingDeviceName;
        return std::nullopt;
    }
    MciCommand command;
    command.verb = MciLower((*words)[0]);
    command.device = std::move((*words)[1]);
    command.arguments.assign(std::make_move_iterator(words->begin() + 2),
                             std::make_move_iterator(words->end()));
    error = mci_error::kNone;
    return command;
}

std::string QuoteMciArgument(std::string_view word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// At the end this returns an empty string, which a caller cannot tell apart from an empty quoted
// word.
std::string MciArgumentReader::TakeKeyword() {
    if (AtEnd()) return {};
    return MciLower(arguments_[next_++]);
}

std::optional<std::string> MciArgumentReader::TakeWord() {
    if (AtEnd()) return std::nullopt;
    return arguments_[next_++];
}

std::optional<std::int64_t> MciArgumentReader::TakeInteger(int& error) {
    if (AtEnd()) {
        error = mci_error::kNoInteger;
        return std::nullopt;
    }
    const std::string& word = arguments_[next_];
    std::int64_t value = 0;
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    // from_chars takes a leading minus but not a plus, so the plus is skipped here. A lone "+"
    // then leaves an empty range, which is refused.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Refuses "12x" because of trailing text and refuses values beyond int64 because of the range
    // error. On failure next_ is not advanced, so the word can still be taken another way.
    if (begin == end || ec != std::errc() || ptr != end) {
        error = mci_error::kBadInteger;
        return std::nullopt;
    }
    ++next_;
    error = mci_error::kNone;
    return value;
}
