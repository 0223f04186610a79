/*
 * Implements the script editor widget. Load and Save convert between Latin-1 bytes and the text,
 * keep whether the file used CR LF, and record the path and the file's time for the change watch.
 * Typed keys and pasted text are checked against kTextLimit through RoomForText. Check Script
 * findings become wavy-underlined extra selections with tooltips, and any change to the contents
 * clears them. A right click moves the caret and emits RightClicked instead of the default
 * handling.
 */
#include "editor/app/script_view.h"

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "editor/app/script_highlighter.h"
#include "editor/logic/file_watch.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

ScriptView::ScriptView(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(NoWrap);
    setAttribute(Qt::WA_DeleteOnClose);
    // The highlighter's parent is the document, which deletes it.
    new ScriptHighlighter(document());
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // Once the text changes, the findings' lines and columns may no longer match. The
        // emptiness check keeps each keystroke from resetting the extra selections.
        if (!findings_.empty()) SetFindings({});
    });
    // Tab stops depend on the font, so changeEvent applies them again after each font change.
    ApplyTabStops();
}

bool ScriptView::Load(const std::filesystem::path& path) {
    std::string bytes;
    // Latin-1 maps one byte to one character, so the limit in characters is one in bytes.
    if (ReadWholeFile(path, bytes, kTextLimit) != FileReadResult::Ok) return false;
    setPlainText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The text edit keeps lines, not their ends: remember the file's so a save writes them back.
    crlf_ = bytes.find("\r\n") != std::string::npos;
    document()->setModified(false);
    path_ = path;
    // The change watch compares against this time. FileTime may give no time, and then TimeValid
    // is false.
    fileTime_ = FileTime(path);
    setWindowTitle(Title() + "[*]");
    return true;
}

bool ScriptView::Save(const std::filesystem::path& path) {
    // The raw text keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString text = document()->toRawText();
    // Unicode paragraph and line separators become LF first, so every line end is the same before
    // the CR LF conversion.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (crlf_) text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = text.toLatin1();
    if (!WriteFileAtomically(path,
                             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return false;
    // The path and the time change only after a successful write, so a failed Save As leaves the
    // view bound to its old file.
    path_ = path;
    fileTime_ = FileTime(path);
    document()->setModified(false);
    setWindowTitle(Title() + "[*]");
    return true;
}

bool ScriptView::Reload() {
    // Load resets the caret and the scroll bar, so both are taken first and then restored, with
    // the caret clamped to the end of the new text.
    const int position = textCursor().position();
    const int scroll = verticalScrollBar()->value();
    if (!Load(path_)) return false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scroll);
    return true;
}

// An untitled view never has a file; otherwise the file counts as present when its time can be
// read.
bool ScriptView::FileExists() const { return !path_.empty() && FileTime(path_).has_value(); }

QString ScriptView::Title() const {
    return path_.empty() ? QStringLiteral("Untitled") : QString::fromStdString(path_.filename().string());
}

void ScriptView::SetTabStopCharacters(int characters) {
    tabCharacters_ = characters;
    ApplyTabStops();
}

void ScriptView::ApplyTabStops() {
    // With 8 characters and a space 7 pixels wide, the distance is 56 pixels.
    setTabStopDistance(tabCharacters_ * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

void ScriptView::SetWordWrap(bool wrap) {
    // Changing the wrap mode of the same control keeps its document, so nothing is lost.
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
    // When lines wrap, none is wider than the view, so the horizontal bar is turned off.
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    ensureCursorVisible();
}

std::pair<int, int> ScriptView::CaretLineColumn() const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const QTextBlock block = document()->findBlock(start);
    // The column counts characters from the start of the block, so a TAB counts as one.
    return {block.blockNumber(), start - block.position()};
}

void ScriptView::mousePressEvent(QMouseEvent* event) {
    // Only the right button is handled here: it moves the caret to the click without starting a
    // selection.
    if (event->button() != Qt::RightButton) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setTextCursor(cursorForPosition(event->position().toPoint()));
    emit RightClicked();
}

void ScriptView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) ApplyTabStops();
}

int ScriptView::RoomForText() const {
    const QTextCursor cursor = textCursor();
    // characterCount counts the final paragraph separator, which is not text.
    const int length = document()->characterCount() - 1;
    // Room is the limit minus the text that remains once the selection is replaced. With 1048570
    // characters and 3 of them selected, the room is 8.
    return kTextLimit - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void ScriptView::keyPressEvent(QKeyEvent* event) {
    // Printable typed text longer than the room is refused whole. Keys without text, such as
    // Delete and the arrows, always pass, so the text can still be shortened at the limit.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && RoomForText() < event->text().size()) {
        emit TextLimitReached();
        return;
    }
    // Enter adds one line break, so it needs one character of room.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && RoomForText() < 1) {
        emit TextLimitReached();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptView::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    // Floored at 0, so a view already over the limit takes none of the pasted text.
    const int room = std::max(0, RoomForText());
    if (text.size() > room) {
        // Like the edit control: what fits goes in, the rest is refused.
        text.truncate(room);
        // The truncated text replaces the selection in a single insert, and the caret moves with
        // it.
        textCursor().insertText(text);
        emit TextLimitReached();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

QTextCursor ScriptView::FindingCursor(const ScriptDiagnostic& finding) const {
    // Finding lines and columns count from 1. Both are clamped into the document, so a stale
    // finding still lands on a real place; column 0 goes to the line's start.
    const QTextBlock block = document()->findBlockByNumber(std::max(0, finding.line - 1));
    QTextCursor cursor(block);
    // block.length includes the line's separator, so length minus 1 is the end of the line.
    const int column = std::clamp(finding.column - 1, 0, std::max(0, block.length() - 1));
    cursor.setPosition(block.position() + column);
    // The mark covers the word there, or one character.
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    // When EndOfWord does not move, as at the end of a word or on punctuation, one character is
    // taken instead, so the mark stays visible.
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor;
}

void ScriptView::SetFindings(const std::vector<ScriptDiagnostic>& findings) {
    findings_ = findings;
    QList<QTextEdit::ExtraSelection> marks;
    for (const ScriptDiagnostic& finding : findings_) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = FindingCursor(finding);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(Qt::red);
        mark.format.setToolTip(QString::fromStdString(finding.message));
        marks.append(mark);
    }
    setExtraSelections(marks);
}

void ScriptView::GoToFinding(const ScriptDiagnostic& finding) {
    QTextCursor cursor = FindingCursor(finding);
    // Collapses the mark to its start, so the caret lands on the finding without the word
    // selected.
    cursor.setPosition(cursor.anchor());
    setTextCursor(cursor);
    setFocus();
}

bool ScriptView::viewportEvent(QEvent* event) {
    // The character under the pointer is tested against each finding's mark, ends included, and
    // the first match's message is shown. Outside every mark the tooltip is hidden and the default
    // handling runs.
    if (event->type() == QEvent::ToolTip && !findings_.empty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int position = cursorForPosition(help->pos()).position();
        for (const ScriptDiagnostic& finding : findings_) {
            const QTextCursor mark = FindingCursor(finding);
            if (position >= mark.selectionStart() && position <= mark.selectionEnd()) {
                QToolTip::showText(help->globalPos(), QString::fromStdString(finding.message), this);
                return true;
            }
        }
        QToolTip::hideText();
    }
    return QPlainTextEdit::viewportEvent(event);
}
