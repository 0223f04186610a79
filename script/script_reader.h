#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/byte_source.h"
#include "script/cursor_array.h"
#include "script/error_report.h"
#include "script/keyword_table.h"
#include "script/text_arena.h"
#include "script/token.h"

// Magic number at the start of TVData.bin.
inline constexpr int32_t kCompiledDataMagic = 199920;

// Reads a script (or its compiled form TVData.bin) into one token list and serves the list through
// a cursor that skips comments. Errors go to the installed ErrorReport; without one the reader only
// sets its error flag and goes on.
class CScriptReader {
public:
    CScriptReader();
    CScriptReader(const CScriptReader&) = delete;
    CScriptReader& operator=(const CScriptReader&) = delete;
    ~CScriptReader();

    // REQUIRES: report outlives the reader, or is replaced first. Null removes it.
    void SetErrorReport(ErrorReport* report) { report_ = report; }

    // Replaces the token list with the tokens of the file: scanned from script text, or read from
    // TVData.bin when compiledData is set. False when the file cannot be opened, and for a
    // compiled file that is not well formed. Only a regular file is read: a pipe or folder is
    // refused at once, and OpenResult then says why.
    bool OpenScript(const std::string& path, bool compiledData);
    // Reads the file once and takes it as TVData.bin when it starts with the magic number
    // (IsCompiledData then answers true), as script text otherwise. False when the file cannot be
    // read, and for compiled data that is not well formed.
    bool OpenScriptOrCompiledData(const std::string& path);
    // Why the last OpenScript could not read its file; Ok when the file was read (a compiled file
    // may still have been refused as not well formed).
    FileReadResult OpenResult() const { return openResult_; }
    // Scans text held in memory as if it were the script file.
    void OpenScriptText(std::string_view text);
    // Reads TVData.bin bytes held in memory; false when they are not well formed.
    bool ReadCompiledBytes(std::string_view data);

    // Scanner: one new token from the current character on; kind 0 at end of input, each time.
    std::unique_ptr<CToken> NextToken();
    void ReadChar() {
        ++counter_;
        unsigned char byte;
        if (!source_.Get(byte)) {
            endFlag_ = true;
            return;
        }
        if (byte == '\n') [[unlikely]]
            NoteLineEnd();
        ch_ = byte;
    }
    // (line index from 0, column) of a character position.
    std::pair<int32_t, int32_t> LineColumn(int32_t position) const;
    std::string TokenKindName(int32_t kind) const;

    // Token list walking; comments are invisible to these but counted by indices.
    bool Next();
    bool Unread();
    bool Expect(int32_t kind);
    void SkipTo(int32_t kind);
    bool FindPair(int32_t kindA, int32_t kindB);
    void Mark() { tokens_.Mark(); }
    void Restore() { tokens_.Restore(); }
    int32_t CurrentIndex() const { return tokens_.CurrentIndex(); }
    CToken* Seek(int32_t index);
    // The token last reached by a move; null before the first.
    CToken* Current() const { return current_; }

    // The index of the first token, from 0, whose text equals text exactly (any kind, comments
    // included); -1 when there is none.
    int32_t FindTokenByText(std::string_view text) const;
    // From start, finds each kind in turn, the first at or after start and every later one after
    // the previous match; a ">" that is not itself the kind sought ends the search, so it stays
    // inside the tag that follows start. At most five kinds. The token of the last match, or
    // null; *lastIndex receives its index.
    CToken* FindPattern(int32_t start, std::initializer_list<int32_t> kinds,
                        int32_t* lastIndex = nullptr) const;

    // Writes the token list back to the file it was read from as script text (CR LF lines, TAB
    // indentation). False, and the file untouched, when the text cannot be written, when the
    // list was read from TVData.bin (the compiled file must never be replaced by text) and when
    // the list was not read from a file.
    bool RewriteScript() const;

    // Writes TVData.bin (binary) or the Debug.txt listing; false when the file cannot be written.
    bool WriteTokens(const std::string& path, bool binary) const;
    // The bytes WriteTokens writes.
    std::string CompiledData() const;
    std::string TokenListing() const;
    // Writes the TokenListing text to stream piece by piece; false when the stream failed.
    bool WriteTokenListing(std::ostream& stream) const;
    // Scans text as OpenScriptText does and writes the TokenListing of its tokens to stream as
    // they come, without keeping them, so the memory taken stays near the size of the text.
    // False when the stream failed.
    bool WriteScriptTextListing(std::string_view text, std::ostream& stream);

    // A copy of text kept with the token list, for a token whose text is replaced; valid until
    // the reader reads again.
    std::string_view KeepText(std::string_view text) { return texts_.Keep(text); }

    // The error report: sets the error flag and hands (line.column, message) to the report. When
    // the report answers Abandon, the token list is cleared and ScriptAbandoned is thrown.
    void ReportError(int32_t position, const std::string& message);

    CCursorArray<CToken>& Tokens() { return tokens_; }
    const CCursorArray<CToken>& Tokens() const { return tokens_; }
    const std::string& FileName() const { return fileName_; }
    bool HasError() const { return errorFlag_; }
    // The list was read from TVData.bin.
    bool IsCompiledData() const { return compiledData_; }
    bool CommandSection() const { return commandSection_; }
    void SetCommandSection(bool on) { commandSection_ = on; }

private:
    void ResetScanner();
    void ScanAll();
    // Appends the listing line of token, at index in the list, to out; line is scratch space.
    void AppendListingLine(int32_t index, const CToken& token, std::string& line, std::string& out) const;
    bool ReadCompiledData(const std::string& path);
    bool IsEnd() const { return endFlag_; }
    void Scan(CToken& token);
    static void SetToken(CToken& token, int32_t kind, int32_t start, int32_t end);
    void ScanInteger(CToken& token);
    void ScanString(CToken& token);
    void ScanLineComment(CToken& token);
    void ScanBlockComment(CToken& token);
    void ScanWord(CToken& token);
    void ProcessEscape();
    // Out of line, so that ReadChar stays small enough to inline.
    void NoteLineEnd();
    // Moves on as ReadChar calls would until the byte before index is the current character.
    // REQUIRES: the bytes passed hold no line feed; index is past the next unread byte.
    void AdvanceTo(size_t index) {
        counter_ += static_cast<int32_t>(index - source_.Position());
        source_.MoveTo(index);
        ch_ = source_.Data()[index - 1];
    }

    const KeywordTable& keywords_;
    const std::array<int32_t, 256>& operatorKinds_;  // kind of each one-character operator

    // Scanner state.
    std::string fileName_;
    int32_t counter_ = 0;
    int32_t accumulator_ = 0;
    unsigned char ch_ = ' ';  // the current character
    ByteSource source_;
    int32_t tokenStart_ = 0;
    bool endFlag_ = false;
    bool errorFlag_ = false;
    std::vector<int32_t> lineEnds_;
    bool commandSection_ = false;
    bool compiledData_ = false;
    FileReadResult openResult_ = FileReadResult::Ok;

    TextArena texts_;  // the texts of tokens_
    CCursorArray<CToken> tokens_;
    CToken* current_ = nullptr;
    ErrorReport* report_ = nullptr;
};
