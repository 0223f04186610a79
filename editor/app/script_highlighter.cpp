#include "editor/app/script_highlighter.h"

#include "script/error_report.h"
#include "script/script_reader.h"
#include "script/script_rewrite.h"
#include "script/token_kind.h"

#include <string_view>

namespace {

// The line's start state, kept as the block state: plain, in a comment or in a string, plus a
// flag for lines inside the command section.
enum State { kPlain = 0, kInComment = 1, kInString = 2, kOpenMask = 3, kInCommands = 4 };

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// formats_ is indexed by Role's value, so the six roles fill all six entries.
ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    formats_[static_cast<int>(Role::Keyword)].setForeground(QColor(0, 0, 160));
    formats_[static_cast<int>(Role::Keyword)].setFontWeight(QFont::Bold);
    formats_[static_cast<int>(Role::Name)].setForeground(QColor(110, 0, 110));
    formats_[static_cast<int>(Role::String)].setForeground(QColor(160, 40, 0));
    formats_[static_cast<int>(Role::Number)].setForeground(QColor(0, 110, 110));
    formats_[static_cast<int>(Role::Comment)].setForeground(QColor(0, 120, 0));
    formats_[static_cast<int>(Role::Comment)].setFontItalic(true);
    formats_[static_cast<int>(Role::Command)].setForeground(QColor(180, 90, 0));
    formats_[static_cast<int>(Role::Command)].setFontWeight(QFont::Bold);
}

void ScriptHighlighter::highlightBlock(const QString& text) {
    const int previous = previousBlockState();
    // previousBlockState is -1 for the first block, which starts plain and outside the command
    // section.
    const int state = previous < 0 ? kPlain : previous & kOpenMask;
    bool inCommands = previous >= 0 && (previous & kInCommands) != 0;
    const std::string_view prefix = state == kInComment ? "/*" : state == kInString ? "\"" : "";
    const std::string line = std::string(prefix) + text.toLatin1().toStdString();
    const int shift = static_cast<int>(prefix.size()) + 1;  // positions count from 1

    RecordingErrorReport errors;
    CScriptReader reader;
    reader.SetErrorReport(&errors);
    reader.OpenScriptText(line);
    // Turns inclusive reader positions into a range of the line's text, clipped at both ends;
    // characters of the prefix fall below 0 and are dropped.
    const auto mark = [&](int from, int to, Role role) {  // from and to are positions in line
        const int begin = std::max(0, from - shift);
        const int end = std::min<int>(static_cast<int>(text.size()), to - shift + 1);
        if (end > begin) setFormat(begin, end - begin, Format(role));
    };
    // The two kinds before the current token on this line, to tell the tags <DO> and </DO>, and
    // a command that is the value of ACTION = or ROLLACTION =, from a command of the section.
    int32_t before = Kind::End;
    int32_t beforeThat = Kind::End;
    for (const CToken* token : reader.Tokens()) {
        const bool tagWord = before == Kind::Less || (before == Kind::Slash && beforeThat == Kind::Less);
        // <DO> turns the section on and </DO> turns it off; the flag reaches the following lines
        // through the block state.
        if (token->kind == Kind::Do && tagWord) inCommands = before == Kind::Less;
        const bool actionValue =
            before == Kind::Equal && (beforeThat == Kind::Action || beforeThat == Kind::RollAction);
        const bool command = inCommands && !tagWord && !actionValue && IsCommandKind(token->kind);
        beforeThat = before;
        before = token->kind;
        if (command) {
            mark(token->start, token->end, Role::Command);
            continue;
        }
        switch (token->kind) {
        // The range is widened by one character on each side for a string and by two for a
        // comment, so the colour reaches the surrounding quotes and comment marks.
        case Kind::String: mark(token->start - 1, token->end + 1, Role::String); break;
        case Kind::Integer: mark(token->start, token->end, Role::Number); break;
        case Kind::Identifier: mark(token->start, token->end, Role::Name); break;
        case Kind::Comment: mark(token->start - 2, token->end + 2, Role::Comment); break;
        default:
            // Any other token is coloured as a keyword only when its first character is a letter,
            // which leaves punctuation plain.
            if (token->start >= 1 && token->start <= static_cast<int>(line.size()) &&
                IsLetter(line[static_cast<std::size_t>(token->start - 1)]))
                mark(token->start, token->end, Role::Keyword);
        }
    }
    int next = kPlain;
    for (const ScriptDiagnostic& error : errors.errors) {
        // Only these two messages carry a state to the next line, and any other error lets the
        // next line start plain. If both appear, the later one in the list wins.
        if (error.message.find("unclosed comment") != std::string::npos) next = kInComment;
        if (error.message.find("unclosed string") != std::string::npos) next = kInString;
    }
    setCurrentBlockState(next | (inCommands ? kInCommands : 0));
}
