/*
 * Finds tags and named declarations by plain text search over an upper-cased copy of the same
 * length. That way every index found in the copy also addresses the original text, from which
 * names are taken with their case. FindTagIn does the core work. FindTag wraps it, and
 * FindDeclaration repeats it from just past each hit's keyword. The DO scene list is anchored at
 * the first DO tag. Blanks alone decide whether a keyword follows "<".
 */
#include "editor/logic/declaration_search.h"

#include "editor/logic/blank.h"

namespace {

// Character by character, so that positions in the copy are positions in the text (a full case
// mapping would turn one character into two).
QString UpperSameLength(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) upper[i] = text[i].toUpper();
    return upper;
}

// The nearest non-blank character before `pos`, or 0 when there is none.
QChar NonBlankBefore(const QString& upper, int pos, int* where) {
    // `where` is written only when a character is found.
    for (int i = pos - 1; i >= 0; --i) {
        if (!IsBlank(upper[i].unicode())) {
            *where = i;
            return upper[i];
        }
    }
    return QChar();
}

bool OnlyBlanks(const QString& upper, int from, int to) {
    for (int i = from; i < to; ++i) {
        if (!IsBlank(upper[i].unicode())) return false;
    }
    return true;
}

std::optional<TagHit> FindTagIn(const QString& upper, const QString& keyword, int start) {
    // A match may lie inside a longer word or a quoted value. It counts only when the nearest
    // non-blank character before it is "<". A negative start is clamped to 0.
    for (int at = upper.indexOf(keyword, std::max(start, 0)); at >= 0; at = upper.indexOf(keyword, at + 1)) {
        int open = -1;
        if (NonBlankBefore(upper, at, &open) != QChar('<')) continue;
        TagHit hit{open + 1, static_cast<int>(at), static_cast<int>(upper.indexOf('>', at))};
        const bool blockForm = keyword != u"DO" && keyword != u"FRAME";
        // For "<PAGE > x >" the end moves from the first ">" to the second. If no later ">"
        // exists, end becomes -1.
        if (hit.end >= 0 && blockForm && OnlyBlanks(upper, at + keyword.size(), hit.end)) {
            hit.end = static_cast<int>(upper.indexOf('>', hit.end + 1));
        }
        return hit;
    }
    return std::nullopt;
}

std::vector<NamedDeclaration> FindDoScenes(QStringView text, const QString& upper) {
    std::vector<NamedDeclaration> list;
    const auto doTag = FindTagIn(upper, QStringLiteral("DO"), 0);
    if (!doTag) return list;
    for (qsizetype at = upper.indexOf(u"SCENE", doTag->keyword); at >= 0;
         at = upper.indexOf(u"SCENE", at + 1)) {
        // Skips a SCENE preceded by O, as in DOSCENE.
        if (at > 0 && upper[at - 1] == QChar('O')) continue;
        const qsizetype open = upper.indexOf('(', at);
        if (open < 0) break;
        const qsizetype close = upper.indexOf(')', open);
        if (close < 0) break;
        list.push_back({text.mid(open + 1, close - open - 1).trimmed().toString(), static_cast<int>(open)});
        // Resumes after ")", so a SCENE inside the parentheses is not found again.
        at = close;
    }
    return list;
}

}  // namespace

std::optional<TagHit> FindTag(QStringView text, QStringView keyword, int start) {
    return FindTagIn(UpperSameLength(text), UpperSameLength(keyword), start);
}

std::vector<NamedDeclaration> FindDeclaration(QStringView text, QStringView keyword) {
    const QString upper = UpperSameLength(text);
    if (keyword == QStringView(kDoSceneKeyword)) return FindDoScenes(text, upper);
    const QString word = UpperSameLength(keyword);
    std::vector<NamedDeclaration> list;
    for (auto hit = FindTagIn(upper, word, 0); hit; hit = FindTagIn(upper, word, hit->keyword + 1)) {
        // Each break ends the whole search, not just this declaration.
        if (hit->end < 0) break;
        // NAME may stand anywhere between the keyword and the end, including inside another value.
        const qsizetype name = upper.indexOf(u"NAME", hit->keyword + word.size());
        if (name < 0 || name > hit->end) break;
        const qsizetype open = upper.indexOf('"', name);
        const qsizetype close = open < 0 ? -1 : upper.indexOf('"', open + 1);
        if (close < 0 || close > hit->end) break;
        list.push_back({text.mid(open + 1, close - open - 1).toString(), hit->afterOpen});
    }
    return list;
}

std::optional<int> DeclarationPosition(const std::vector<NamedDeclaration>& list, const QString& name) {
    std::optional<int> position;
    for (const auto& entry : list) {
        // A later duplicate overwrites an earlier one, so the last occurrence wins.
        if (entry.name == name) position = entry.position;
    }
    return position;
}
