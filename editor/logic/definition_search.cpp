#include "editor/logic/definition_search.h"

#include "editor/logic/declaration_search.h"

namespace {

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

std::optional<QString> WordAtCaret(QStringView text, int caret) {
    const int size = static_cast<int>(text.size());
    if (caret < 0 || caret > size) return std::nullopt;
    int start = -1;
    for (int i = caret; i >= 1; --i) {
        // The end of the text counts as a character outside any word.
        if (i >= size || !IsWordCharacter(text[i])) {
            start = i + 1;
            break;
        }
    }
    if (start < 0) return std::nullopt;
    int end = caret + 1;
    while (end < size && IsWordCharacter(text[end])) ++end;
    // The caret may stand on the character just before a word, whose scan starts after it.
    if (start >= end) return std::nullopt;
    return text.mid(start, end - start).toString();
}

std::optional<int> DefinitionTarget(QStringView text, int caret) {
    const auto word = WordAtCaret(text, caret);
    if (!word) return std::nullopt;
    const qsizetype at = text.indexOf(QString(u'"' + *word + u'"'), 0, Qt::CaseSensitive);
    if (at < 0) return std::nullopt;
    return static_cast<int>(at) + 1;
}

std::optional<int> SectionTarget(QStringView text, QStringView keyword) {
    const auto tag = FindTag(text, keyword);
    if (!tag) return std::nullopt;
    return tag->afterOpen;
}
