/*
 * Holds an INI settings file in memory as a sorted map of sections, each a sorted map of keys to
 * values. Open records the path and mode, reads the file and passes its text to Parse. The Read
 * and Write methods then work only on the maps, and each write that changes a value sets the dirty
 * flag. Save writes ToText's rendering back only while that flag is set, and clears it on success.
 */
#include "medialib/streams/profile_store.h"

#include <charconv>

#include "base/atomic_write.h"
#include "base/file_read.h"

namespace {

constexpr std::string_view kBlanks = " \t";

// Strips spaces and tabs only, from both ends; a text of nothing but blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(kBlanks);
    return text.substr(begin, end - begin + 1);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Blanks around the number are ignored and one leading '+' is dropped; an empty text, anything
// left after the digits, or a value outside long gives nullopt, so " 42 " gives 42 and "4 2" gives
// nothing.
std::optional<long> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Turns each line break into kFoldedBreak and counts CR LF as one break: "a\r\nb" becomes "a`b",
// and so does "a\rb".
std::string Fold(const std::string& value) {
    std::string folded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;  // CR LF is one break
        folded += c == '\r' || c == '\n' ? ProfileStore::kFoldedBreak : c;
    }
    return folded;
}

}  // namespace

// Everything from an earlier Open is dropped first, so one object can be reopened on another file
// without keeping old sections or errors.
bool ProfileStore::Open(const std::filesystem::path& path, bool writable) {
    path_ = path;
    writable_ = writable;
    dirty_ = false;
    sections_.clear();
    error_.clear();
    std::string text;
    const FileReadResult read = ReadWholeFile(path, text, kMaxFileSize);
    if (read == FileReadResult::TooLarge) {
        error_ = path.string() + ": too large for a settings file";
        return false;
    }
    if (read != FileReadResult::Ok) {
        error_ = path.string() + ": cannot be read (" + std::string(FileReadMessage(read)) + ")";
        return false;
    }
    Parse(text);
    return true;
}

void ProfileStore::Parse(std::string_view text) {
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Files from other systems end their lines with CR LF; the CR is part of the line end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() <= 2) continue;
        line = Trim(line);
        // Semicolon lines are comments; trimming first lets a comment or a header be indented.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // A header without its "]" names the section by the rest of the line.
            const std::string_view name = line.substr(1, line.find(']') - 1);
            // A repeated header returns to the same map, so its keys merge with those of the
            // earlier section.
            current = &sections_[std::string(name)];
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before the first header and lines without '=' are dropped. Key and value split at
        // the first '=' and are not trimmed further, so "a = b" stores key "a " and value " b",
        // and a later line with the same key overwrites the earlier one.
        if (!current || equals == std::string_view::npos) continue;
        (*current)[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
}

std::optional<std::string> ProfileStore::ReadString(const std::string& section, const std::string& key,
                                                    bool unfold) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    std::string value = k->second;
    // Every kFoldedBreak becomes LF, so a CR LF written with folding reads back as a single LF.
    if (unfold) {
        for (char& c : value) {
            if (c == kFoldedBreak) c = '\n';
        }
    }
    return value;
}

bool ProfileStore::WriteString(const std::string& section, const std::string& key, const std::string& value,
                               bool fold) {
    const bool goodSection =
        !section.empty() && section.find(']') == std::string::npos && !HasLineBreak(section);
    // Comparing find_first_of with 0 rejects only a key whose first character is one of those
    // four; they may still appear later in the key.
    const bool goodKey = !key.empty() && key.find_first_of(";[ \t") != 0 &&
                         key.find('=') == std::string::npos && !HasLineBreak(key);
    if (!goodSection || !goodKey || (!fold && HasLineBreak(value))) return false;

    // Removing an absent key still succeeds and leaves the store clean; a section emptied this way
    // stays in the map, but ToText skips it.
    if (value.empty()) {
        const auto s = sections_.find(section);
        if (s != sections_.end() && s->second.erase(key) > 0) dirty_ = true;
        return true;
    }
    std::string stored = fold ? Fold(value) : value;
    std::string& slot = sections_[section][key];
    // Writing the value already stored does not mark the store dirty, so Save then has nothing to
    // write.
    if (slot != stored) {
        slot = std::move(stored);
        dirty_ = true;
    }
    return true;
}

std::optional<std::int16_t> ProfileStore::ReadInt16(const std::string& section,
                                                    const std::string& key) const {
    const auto value = ReadString(section, key);
    if (!value) return std::nullopt;
    const auto number = ParseInteger(*value);
    if (!number || *number < INT16_MIN || *number > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

bool ProfileStore::WriteInt16(const std::string& section, const std::string& key, std::int16_t value) {
    return WriteString(section, key, std::to_string(value));
}

std::optional<std::array<int, 4>> ProfileStore::ReadFourInts(const std::string& section,
                                                             const std::string& key) const {
    const auto value = ReadString(section, key);
    if (!value) return std::nullopt;
    std::array<int, 4> numbers{};
    std::string_view rest = *value;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t comma = rest.find(',');
        // A comma must follow each of the first three numbers and must not follow the fourth:
        // "1,2,3" fails at the third number and "1,2,3,4,5" at the fourth. Blanks around each
        // number are allowed because ParseInteger trims them.
        if ((comma == std::string_view::npos) != (i + 1 == numbers.size())) return std::nullopt;
        const auto number = ParseInteger(rest.substr(0, comma));
        if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
        numbers[i] = static_cast<int>(*number);
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    return numbers;
}

std::optional<std::string> ProfileStore::ReadNumbered(const std::string& section, int number) const {
    return ReadString(section, std::to_string(number));
}

bool ProfileStore::WriteNumbered(const std::string& section, int number, const std::string& value) {
    return WriteString(section, std::to_string(number), value);
}

std::string ProfileStore::ToText() const {
    std::string text;
    for (const auto& [name, keys] : sections_) {
        if (keys.empty()) continue;
        text += '[' + name + "]\n";
        for (const auto& [key, value] : keys) text += key + '=' + value + '\n';
    }
    return text;
}

bool ProfileStore::Save() {
    // An unchanged store succeeds without touching the file, even when it was opened read-only.
    if (!dirty_) return true;
    if (!writable_) {
        error_ = path_.string() + ": the settings were opened read-only";
        return false;
    }
    if (!WriteFileAtomically(path_, ToText())) {
        error_ = path_.string() + ": the settings cannot be written";
        return false;
    }
    dirty_ = false;
    return true;
}
