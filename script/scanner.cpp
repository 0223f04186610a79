// The character-level half of CScriptReader: turning bytes into tokens.
#include <algorithm>
#include <array>
#include <cstring>

#include "script/keyword_table.h"
#include "script/script_reader.h"
#include "script/token_kind.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(unsigned char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

bool IsSingleCharOperator(unsigned char c) {
    switch (c) {
    case '&':
    case '(':
    case ')':
    case '*':
    case ',':
    case '.':
    case ';':
    case '=':
    case '[':
    case ']':
    case '{':
    case '|':
    case '}': return true;
    default: return false;
    }
}

// The kinds of the one-character operators, looked up once rather than hashed for each token.
const std::array<int32_t, 256>& OperatorKinds() {
    static const std::array<int32_t, 256> kinds = [] {
        std::array<int32_t, 256> table{};
        for (int c = 0; c < 256; ++c) {
            if (!IsSingleCharOperator(static_cast<unsigned char>(c))) continue;
            const char spelling = static_cast<char>(c);
            table[static_cast<size_t>(c)] =
                KeywordTable::Instance().Find(std::string_view(&spelling, 1)).value_or(Kind::End);
        }
        return table;
    }();
    return kinds;
}

}  // namespace

CScriptReader::CScriptReader() : keywords_(KeywordTable::Instance()), operatorKinds_(OperatorKinds()) {}

void CScriptReader::NoteLineEnd() { lineEnds_.push_back(counter_ - 1); }

void CScriptReader::ResetScanner() {
    source_.Close();
    counter_ = 0;
    accumulator_ = 0;
    ch_ = ' ';
    tokenStart_ = 0;
    endFlag_ = false;
    errorFlag_ = false;
    compiledData_ = false;
    fileName_.clear();
    lineEnds_.clear();
    tokens_.Clear();
    texts_.Clear();
    current_ = nullptr;
}

std::pair<int32_t, int32_t> CScriptReader::LineColumn(int32_t position) const {
    // The table grows in reading order, so the last newline before the position is found by
    // binary search rather than a walk from the end.
    auto it = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), position);
    if (it == lineEnds_.begin()) return {0, position};
    int32_t index = static_cast<int32_t>(it - lineEnds_.begin()) - 1;
    int32_t column = position - lineEnds_[static_cast<size_t>(index)] - 1;
    return {index + 1, std::max(column, 1)};
}

std::string CScriptReader::TokenKindName(int32_t kind) const {
    return ::TokenKindName(kind, commandSection_);
}

void CScriptReader::SetToken(CToken& token, int32_t kind, int32_t start, int32_t end) {
    token.kind = kind;
    token.start = start;
    token.end = end;
}

void CScriptReader::ScanAll() {
    // The tokens are made in place in the list, since a script may hold millions of them.
    CToken* token;
    do {
        token = &tokens_.Emplace();
        Scan(*token);
    } while (token->kind != Kind::End);
}

std::unique_ptr<CToken> CScriptReader::NextToken() {
    auto token = std::make_unique<CToken>();
    Scan(*token);
    return token;
}

void CScriptReader::Scan(CToken& token) {
    for (;;) {
        if (endFlag_) return SetToken(token, Kind::End, counter_, counter_);
        unsigned char c = ch_;
        if (IsDigit(c) || c == '+' || c == '-') return ScanInteger(token);
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
            ReadChar();
            continue;
        }
        if (c == '"') return ScanString(token);
        if (IsSingleCharOperator(c)) {
            tokenStart_ = counter_;
            const int32_t kind = operatorKinds_[c];
            ReadChar();
            return SetToken(token, kind, tokenStart_, tokenStart_);
        }
        if (c == ':' || c == '<' || c == '>') {
            tokenStart_ = counter_;
            ReadChar();
            int32_t kind = Kind::Colon;
            bool pair = false;
            unsigned char next = endFlag_ ? 0 : ch_;
            if (c == ':') {
                pair = next == '=';
                kind = pair ? Kind::Equal : Kind::Colon;
            } else if (c == '<') {
                pair = next == '>' || next == '=';
                kind = next == '>' ? Kind::NotEqual : next == '=' ? Kind::LessEqual : Kind::Less;
            } else {
                pair = next == '=';
                kind = pair ? Kind::GreaterEqual : Kind::Greater;
            }
            if (!pair) return SetToken(token, kind, tokenStart_, tokenStart_);
            ReadChar();
            return SetToken(token, kind, tokenStart_, counter_ - 1);
        }
        if (c == '/') {
            int32_t slashAt = counter_;
            ReadChar();
            // A slash that ends the file is a plain slash, not the start of a comment.
            if (!endFlag_ && ch_ == '/') return ScanLineComment(token);
            if (!endFlag_ && ch_ == '*') return ScanBlockComment(token);
            return SetToken(token, Kind::Slash, slashAt, slashAt);
        }
        if (IsLetter(c)) return ScanWord(token);

        ReadChar();
        ReportError(counter_ - 1, "Error: unsupported sequence");
        return SetToken(token, Kind::End, counter_ - 1, counter_ - 1);
    }
}

void CScriptReader::ScanInteger(CToken& token) {
    tokenStart_ = counter_;
    bool negative = false;
    if (ch_ == '+' || ch_ == '-') {
        negative = ch_ == '-';
        ReadChar();
    }
    // Two's complement wrap-around, as 32-bit arithmetic without overflow check gives.
    uint32_t accumulator = 0;
    do {
        accumulator = accumulator * 10u + static_cast<uint32_t>(static_cast<int32_t>(ch_) - '0');
        ReadChar();
    } while (IsDigit(ch_) && !endFlag_);
    if (negative) accumulator = 0u - accumulator;
    accumulator_ = static_cast<int32_t>(accumulator);
    SetToken(token, Kind::Integer, tokenStart_, counter_ - 1);
    token.value = accumulator_;
}

void CScriptReader::ProcessEscape() {
    if (ch_ != '\\') return;
    ReadChar();
    switch (ch_) {
    case '"':
    case '\'':
    case '\\': break;
    case 'a': ch_ = 7; break;
    case 'b': ch_ = 8; break;
    case 'f': ch_ = 12; break;
    case 'n': ch_ = 10; break;
    case 'r': ch_ = 13; break;
    case 't': ch_ = 9; break;
    default: ReportError(counter_ - 1, "Error: unsupported escape sequence"); break;
    }
}

void CScriptReader::ScanString(CToken& token) {
    ReadChar();
    tokenStart_ = counter_;
    // The text is closed before any error is reported, since the report may abandon the scan.
    while (ch_ != '"' && !endFlag_) {
        ProcessEscape();
        texts_.Push(static_cast<char>(ch_));
        ReadChar();
    }
    token.text = texts_.Finish();
    if (endFlag_) {
        ReportError(counter_ - 1, "Error: unclosed string");
    } else {
        ReadChar();
    }
    SetToken(token, Kind::String, tokenStart_, counter_ - 2);
}

void CScriptReader::ScanLineComment(CToken& token) {
    // The body runs from the byte after the second slash to the line feed or the end, and is read
    // from the buffer at once; carriage returns are left out.
    int32_t start = counter_ + 1;
    const unsigned char* data = source_.Data();
    const size_t first = source_.Position();
    const size_t length = source_.Length();
    const void* feed = std::memchr(data + first, '\n', length - first);
    const size_t last = feed ? static_cast<size_t>(static_cast<const unsigned char*>(feed) - data) : length;
    for (size_t i = first; i < last; ++i)
        if (data[i] != '\r') texts_.Push(static_cast<char>(data[i]));
    token.text = texts_.Finish();
    if (last > first) AdvanceTo(last);
    ReadChar();  // the line feed, or the end
    if (feed) ReadChar();
    SetToken(token, Kind::Comment, start, counter_ - 2);
}

void CScriptReader::ScanBlockComment(CToken& token) {
    int32_t start = counter_ + 1;
    ReadChar();
    bool closed = false;
    while (!endFlag_) {
        if (ch_ == '*') {
            ReadChar();
            if (!endFlag_ && ch_ == '/') {
                ReadChar();
                closed = true;
                break;
            }
            texts_.Push('*');
            continue;  // the character after the star may itself start the end
        }
        texts_.Push(ch_ == '\n' || ch_ == '\r' ? ' ' : static_cast<char>(ch_));
        ReadChar();
    }
    token.text = texts_.Finish();
    // Reported once the text is closed, since the report may abandon the scan.
    if (!closed) ReportError(counter_ - 1, "Error: unclosed comment");
    SetToken(token, Kind::Comment, start, counter_ - 2);
}

void CScriptReader::ScanWord(CToken& token) {
    // The current character is the first letter; the word is read from the buffer at once.
    tokenStart_ = counter_;
    const unsigned char* data = source_.Data();
    const size_t first = source_.Position() - 1;
    const size_t length = source_.Length();
    size_t last = first + 1;
    while (last < length && IsNameChar(data[last])) ++last;
    const std::string_view word(reinterpret_cast<const char*>(data + first), last - first);
    if (last > first + 1) AdvanceTo(last);
    ReadChar();  // the byte after the word, or the end
    const int32_t kind = keywords_.FindFolded(word).value_or(Kind::End);
    if (kind != Kind::End) return SetToken(token, kind, tokenStart_, counter_ - 1);
    SetToken(token, Kind::Identifier, tokenStart_, counter_ - 1);
    token.text = texts_.Keep(word);
}
