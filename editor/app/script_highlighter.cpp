#include "editor/app/script_highlighter.h"

#include "script/error_report.h"
#include "script/script_reader.h"
#include "script/token_kind.h"

#include <string_view>

namespace {

// The line's start state, kept as the block state.
enum State { kPlain = 0, kInComment = 1, kInString = 2 };

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    formats_[static_cast<int>(Role::Keyword)].setForeground(QColor(0, 0, 160));
    formats_[static_cast<int>(Role::Keyword)].setFontWeight(QFont::Bold);
    formats_[static_cast<int>(Role::Name)].setForeground(QColor(110, 0, 110));
    formats_[static_cast<int>(Role::String)].setForeground(QColor(160, 40, 0));
    formats_[static_cast<int>(Role::Number)].setForeground(QColor(0, 110, 110));
    formats_[static_cast<int>(Role::Comment)].setForeground(QColor(0, 120, 0));
    formats_[static_cast<int>(Role::Comment)].setFontItalic(true);
}

void ScriptHighlighter::highlightBlock(const QString& text) {
    const int state = previousBlockState();
    const std::string_view prefix = state == kInComment ? "/*" : state == kInString ? "\"" : "";
    const std::string line = std::string(prefix) + text.toLatin1().toStdString();
    const int shift = static_cast<int>(prefix.size()) + 1;  // positions count from 1

    RecordingErrorReport errors;
    CScriptReader reader;
    reader.SetErrorReport(&errors);
    reader.OpenScriptText(line);
    const auto mark = [&](int from, int to, Role role) {  // from and to are positions in line
        const int begin = std::max(0, from - shift);
        const int end = std::min<int>(static_cast<int>(text.size()), to - shift + 1);
        if (end > begin) setFormat(begin, end - begin, Format(role));
    };
    for (const CToken* token : reader.Tokens()) {
        switch (token->kind) {
        case Kind::String: mark(token->start - 1, token->end + 1, Role::String); break;
        case Kind::Integer: mark(token->start, token->end, Role::Number); break;
        case Kind::Identifier: mark(token->start, token->end, Role::Name); break;
        case Kind::Comment: mark(token->start - 2, token->end + 2, Role::Comment); break;
        default:
            if (token->start >= 1 && token->start <= static_cast<int>(line.size()) &&
                IsLetter(line[static_cast<std::size_t>(token->start - 1)]))
                mark(token->start, token->end, Role::Keyword);
        }
    }
    int next = kPlain;
    for (const ScriptDiagnostic& error : errors.errors) {
        if (error.message.find("unclosed comment") != std::string::npos) next = kInComment;
        if (error.message.find("unclosed string") != std::string::npos) next = kInString;
    }
    setCurrentBlockState(next);
}
