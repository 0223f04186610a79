/*
 * Edits a script view through a copy of its text cursor, so each call is one edit and the caret
 * ends after it. Inserted text passes through ForView first, so generated CR LF becomes the view's
 * single line break.
 */
#include "editor/app/script_edit.h"

#include "editor/app/script_view.h"
#include "editor/logic/line_insert.h"

#include <QTextCursor>

namespace {

// The view holds lines, not line ends: generated CR LF becomes its line break.
QString ForView(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

void InsertAtLineStart(ScriptView& view, const QString& text, int indent) {
    QTextCursor cursor = view.textCursor();
    const int caret = cursor.selectionStart();
    // When LineStartForInsert gives no position, the cursor keeps the caret's selection and
    // insertText replaces it.
    if (const auto start = LineStartForInsert(view.toPlainText(), caret)) cursor.setPosition(*start);
    cursor.insertText(ForView(IndentedLine(text, indent)));
    view.setTextCursor(cursor);
}

void ReplaceRange(ScriptView& view, int from, int to, const QString& text) {
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(ForView(text));
    view.setTextCursor(cursor);
}

void JumpTo(ScriptView& view, int position) {
    QTextCursor cursor = view.textCursor();
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less: for the text "ab" the count is 3, and a position of 10 clamps to 2.
    cursor.setPosition(std::clamp(position, 0, view.document()->characterCount() - 1));
    view.setTextCursor(cursor);
    view.ensureCursorVisible();
}
