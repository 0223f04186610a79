#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Object Definition: the word under the caret and the place where it first stands in quotes.

// The word of letters, digits (by the locale) and "_" around `caret`. The word starts after the
// nearest other character found scanning back from the caret's character to position 1; when
// the scan finds none (a word at the very start) there is no word.
std::optional<QString> WordAtCaret(QStringView text, int caret);

// Just after the opening quote of the first `"word"` in the text (compared with case), or
// nothing when the caret has no word or the word never stands in quotes.
std::optional<int> DefinitionTarget(QStringView text, int caret);

// The section jumps: just after the "<" of the first tag of `keyword` (LEARN, DO, FRAME).
std::optional<int> SectionTarget(QStringView text, QStringView keyword);
