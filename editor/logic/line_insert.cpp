/*
 * Helpers for inserting a whole line: where it starts and its indented text.
 */
#include "editor/logic/line_insert.h"

std::optional<int> LineStartForInsert(QStringView text, int caret) {
    if (caret <= 0) return std::nullopt;
    // E.g. "ab\r\ncd" with the caret at 5: the '\n' at 3 gives 4.
    for (int i = std::min(caret, static_cast<int>(text.size()) - 1); i > 0; --i) {
        if (text[i] == QChar('\n')) return i + 1;
    }
    return std::nullopt;
}

QString IndentedLine(QStringView text, int indent) {
    return QString(std::max(indent, 0), QChar(u'\t')) + text.toString() + QStringLiteral("\r\n");
}
