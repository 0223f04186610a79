/*
 * Fills the new-application template. FillTemplate cuts the text at the first "$(Copy", passes
 * what follows to ParseCopyList, then replaces each placeholder once within a list of pieces that
 * records which text came from the template. An inserted value becomes a piece of its own, so
 * later searches never look inside it. WizardDate supplies the English date used for Date.
 */
#include "editor/logic/template_fill.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kCopyMarker = "$(Copy";

// Indexed by tm_wday, where 0 is Sunday; the months are indexed by tm_mon, where 0 is January.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An all-blank text trims to an empty string, which ParseCopyList then drops.
std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// The script as pieces; only pieces from the template are searched for placeholders.
struct Piece {
    std::string text;
    bool fromTemplate;
};

// Splits the first template piece that holds the placeholder into the text before it, the value,
// and the rest. For "A $(Comment) B" with the comment "$(Media)", the pieces are "A ", "$(Media)"
// and " B", and the later Media pass searches only the first and last. A second occurrence stays
// literal because the function returns after one replacement.
void ReplaceFirst(std::vector<Piece>& pieces, const std::string& key, const std::string& value) {
    const std::string placeholder = "$(" + key + ")";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].fromTemplate) continue;
        const std::size_t at = pieces[i].text.find(placeholder);
        if (at == std::string::npos) continue;
        Piece after{pieces[i].text.substr(at + placeholder.size()), true};
        pieces[i].text.resize(at);
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, Piece{value, false});
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 2, std::move(after));
        return;
    }
}

}  // namespace

std::string WizardDate(const std::tm& date) {
    // The modulo keeps an out-of-range field inside the arrays: a tm_wday of 9 names Tuesday.
    const auto weekday = static_cast<std::size_t>(date.tm_wday) % kWeekdays.size();
    const auto month = static_cast<std::size_t>(date.tm_mon) % kMonths.size();
    // tm_year counts from 1900, so 126 prints as 2026; the day of the month is printed as stored.
    return std::string(kWeekdays[weekday]) + ", " + kMonths[month] + " " + std::to_string(date.tm_mday) +
           ", " + std::to_string(date.tm_year + 1900);
}

FilledTemplate FillTemplate(std::string_view templateText, const WizardValues& values, const std::tm& date) {
    FilledTemplate result;
    std::string_view scriptPart = templateText;
    const std::size_t copyAt = templateText.find(kCopyMarker);
    if (copyAt != std::string_view::npos) {
        scriptPart = templateText.substr(0, copyAt);
        // The +1 skips the single character after "$(Copy", whatever it is.
        const std::size_t listAt = copyAt + kCopyMarker.size() + 1;  // past the closing parenthesis
        // A template ending at "$(Copy" gives a start past the end and no list; one ending at
        // "$(Copy)" gives an empty text and an empty list.
        if (listAt <= templateText.size()) result.copyList = ParseCopyList(templateText.substr(listAt));
    }

    // A centred window fills Pos with nothing, so the placeholder simply disappears; x "10" and y
    // "20" give "POS = 10, 20".
    const std::string pos = values.centre ? std::string() : "POS = " + values.x + ", " + values.y;
    const std::array<std::pair<const char*, std::string>, 8> replacements = {{
        {"Date", WizardDate(date)},
        {"AppName", values.appName},
        {"Author", values.author},
        {"Comment", values.comment},
        {"Media", values.media},
        {"Size", "SIZE = " + std::to_string(values.width) + ", " + std::to_string(values.height)},
        {"Pos", pos},
        {"Blackout", values.blackout ? "BLACKOUT = yes" : ""},
    }};
    std::vector<Piece> pieces{Piece{std::string(scriptPart), true}};
    // Keys are replaced in the array's order, one occurrence each.
    for (const auto& [key, value] : replacements) ReplaceFirst(pieces, key, value);
    for (const Piece& piece : pieces) result.script += piece.text;
    return result;
}

std::vector<std::string> ParseCopyList(std::string_view listText) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t comma = listText.find(','); comma != std::string_view::npos;
         comma = listText.find(',', start)) {
        // "a.bmp, b.wav,\r\n c" yields a.bmp and b.wav: c has no comma after it, and an empty name
        // between two commas is dropped.
        std::string name = Trim(listText.substr(start, comma - start));
        if (!name.empty()) names.push_back(std::move(name));
        start = comma + 1;
    }
    return names;
}
