/*
 * Decides whether the caret stands inside a frame, the LEARN or DO section, or a scene block, by
 * searching a lower-cased copy of the script for markers whose characters may be separated by
 * blanks. ScanMatches walks every match in order. FindIgnoringBlanks keeps the first match
 * starting at or after the caret, or the last one ending before it. IsInsideSection needs an
 * opener before the caret and a closer after it, and IsInsideBlock also rejects a close tail
 * between that opener and the caret. AddContextError turns these tests into the refusal for each
 * Add command.
 */
#include "editor/logic/script_context.h"

#include "editor/logic/blank.h"

#include <QString>

#include <vector>

namespace {

// Lowers one UTF-16 unit at a time into a copy of the same length, so every index, the caret's
// included, names the same character in both strings.
QString LowerSameLength(QStringView text) {
    QString lower(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) lower[i] = text[i].toLower();
    return lower;
}

struct Match {
    int first;
    int last;
};

// Hands every match, in order of its first character, to `accept` until it returns true; a
// character that breaks a match may begin the next one. Returns the accepted match's start or -1.
template <typename Accept>
int ScanMatches(QStringView lower, std::u16string_view marker, Accept accept) {
    if (marker.empty()) return -1;
    int first = -1;
    size_t matched = 0;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const char16_t c = lower[i].unicode();
        // Blanks are skipped only once a match has begun; a blank before its first character is
        // not part of it, so "< frame" matches "<frame" starting at the "<".
        if (matched > 0 && IsBlank(c)) continue;
        // On a mismatch the count resets, but a character equal to the marker's first begins a new
        // match at once: in "<<frame" the match starts at the second "<".
        if (c != marker[matched]) {
            matched = 0;
            if (c != marker[0]) continue;
        }
        if (matched == 0) first = static_cast<int>(i);
        if (++matched == marker.size()) {
            if (accept(Match{first, static_cast<int>(i)})) return first;
            matched = 0;
            // The loop's ++i then resumes one past the start, so with marker "aa" the text "aaa"
            // yields matches at 0 and at 1.
            i = first;  // matches may overlap: go on from the character after this one's start
        }
    }
    return -1;
}

}  // namespace

int FindIgnoringBlanks(QStringView lower, std::u16string_view marker, int start, SearchDirection direction) {
    if (direction == SearchDirection::Forward) {
        return ScanMatches(lower, marker, [start](Match m) { return m.first >= start; });
    }
    // found keeps the last match whose last character lies before start, or stays -1: with
    // "<frame" at 2 and at 10, start 12 gives 2 because the second match ends at 15, and start 16
    // gives 10.
    int found = -1;
    ScanMatches(lower, marker, [start, &found](Match m) {
        if (m.last >= start) return true;  // stop: every later match ends later
        found = m.first;
        return false;
    });
    return found;
}

// The two searches are independent, so any opener before and any closer after are enough; a caret
// between one frame's closing tag and the next frame's opening tag still passes, which is why
// IsInsideBlock adds its tail check.
bool IsInsideSection(QStringView lower, int caret, std::u16string_view open, std::u16string_view close) {
    return FindIgnoringBlanks(lower, open, caret, SearchDirection::Backward) >= 0 &&
           FindIgnoringBlanks(lower, close, caret, SearchDirection::Forward) >= 0;
}

namespace {

// Inside `open`..`close`, and no `closeTail` stands between the opening marker and the caret.
bool IsInsideBlock(QStringView text, int caret, std::u16string_view open, std::u16string_view close,
                   std::u16string_view closeTail) {
    const QString lower = LowerSameLength(text);
    if (!IsInsideSection(lower, caret, open, close)) return false;
    const int opened = FindIgnoringBlanks(lower, open, caret, SearchDirection::Backward);
    const int closed = FindIgnoringBlanks(lower, closeTail, caret, SearchDirection::Backward);
    // With "<frame>…</frame>" before the caret and another "</frame>" after it, closed falls after
    // opened and the caret counts as outside.
    return closed < 0 || closed < opened;
}

}  // namespace

bool IsInsideFrame(QStringView text, int caret) {
    return IsInsideBlock(text, caret, u"<frame", u"</frame", u"/frame");
}

bool IsInsideLearn(QStringView text, int caret) {
    // LEARN and DO use only the section test, with tags that include their ">".
    return IsInsideSection(LowerSameLength(text), caret, u"<learn>", u"</learn>");
}

bool IsInsideDo(QStringView text, int caret) {
    return IsInsideSection(LowerSameLength(text), caret, u"<do>", u"</do>");
}

bool IsInsideSceneBlock(QStringView text, int caret) {
    // A scene block counts only within DO: the last "scene(" before the caret must come after the
    // last "end(" before it.
    return IsInsideDo(text, caret) && IsInsideBlock(text, caret, u"scene(", u"end(", u"end(");
}

// Frame and TextStyle test the frame first, so a caret inside a frame that lies in LEARN gets the
// frame message; every kind not named, such as Scene, Button or Sound, needs only a surrounding
// frame.
std::optional<std::string_view> AddContextError(AddKind kind, QStringView text, int caret) {
    switch (kind) {
    case AddKind::Command:
        if (!IsInsideDo(text, caret)) return kCommandsOnlyInDo;
        return std::nullopt;
    case AddKind::Frame:
        if (IsInsideFrame(text, caret)) return kFrameInsideFrame;
        if (!IsInsideLearn(text, caret)) return kFrameOnlyInLearn;
        return std::nullopt;
    case AddKind::Textstyle:
        if (IsInsideFrame(text, caret)) return kTextStyleInsideFrame;
        if (!IsInsideLearn(text, caret)) return kTextStyleOnlyInLearn;
        return std::nullopt;
    default:
        if (!IsInsideFrame(text, caret)) return kOnlyInsideFrame;
        return std::nullopt;
    }
}
