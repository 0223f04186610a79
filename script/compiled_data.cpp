// TVData.bin: the token list written as records, and read back without trusting the file.
#include "script/compiled_data.h"

#include <cstdio>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/little_endian.h"
#include "script/owner_text.h"
#include "script/script_reader.h"
#include "script/token_kind.h"

std::string& OwnerText() {
    static std::string text = kSuiteOwnerText;
    return text;
}

namespace {

void PutInt(std::string& out, int32_t value) {
    std::uint8_t bytes[4];
    WriteLe32(bytes, static_cast<uint32_t>(value));
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// The check word: the bytes up to the first zero, each a signed 8-bit value, summed in 32 bits.
int32_t OwnerCheckWord(std::string_view text) {
    uint32_t sum = 0;
    for (char c : text) {
        if (c == 0) break;
        sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    return static_cast<int32_t>(sum);
}

// Reads little-endian words and byte runs, refusing anything past the end of the data.
class RecordReader {
public:
    explicit RecordReader(std::string_view data) : data_(data) {}
    bool Int(int32_t& value) {
        if (data_.size() - pos_ < 4) return false;
        value = static_cast<int32_t>(ReadLe32(reinterpret_cast<const std::uint8_t*>(data_.data() + pos_)));
        pos_ += 4;
        return true;
    }
    // A length that is negative or longer than what is left is refused before anything is taken.
    bool Bytes(int32_t length, std::string_view& out) {
        if (length < 0 || static_cast<size_t>(length) > data_.size() - pos_) return false;
        out = data_.substr(pos_, static_cast<size_t>(length));
        pos_ += static_cast<size_t>(length);
        return true;
    }

private:
    std::string_view data_;
    size_t pos_ = 0;
};

}  // namespace

bool StartsWithCompiledDataMagic(std::string_view bytes) {
    RecordReader reader(bytes);
    int32_t magic;
    return reader.Int(magic) && magic == kCompiledDataMagic;
}

bool CScriptReader::OpenScriptOrCompiledData(const std::string& path) {
    ResetScanner();
    // One read serves both the sniff and the load.
    std::string data;
    openResult_ = ReadWholeFile(path, data, kMaxScriptFileBytes);
    if (openResult_ != FileReadResult::Ok) return false;
    if (!StartsWithCompiledDataMagic(data)) {
        OpenScriptText(data);
        fileName_ = path;
        return true;
    }
    fileName_ = path;
    compiledData_ = true;
    return ReadCompiledBytes(data);
}

bool CScriptReader::ReadCompiledData(const std::string& path) {
    ResetScanner();
    std::string data;
    openResult_ = ReadWholeFile(path, data, kMaxScriptFileBytes);
    if (openResult_ != FileReadResult::Ok) return false;
    fileName_ = path;
    return ReadCompiledBytes(data);
}

bool CScriptReader::ReadCompiledBytes(std::string_view data) {
    tokens_.Clear();
    texts_.Clear();
    current_ = nullptr;
    RecordReader reader(data);
    int32_t magic, ownerLength, checkWord;
    std::string_view owner;
    if (!reader.Int(magic) || magic != kCompiledDataMagic) return false;
    if (!reader.Int(ownerLength) || ownerLength == 0) return false;
    if (!reader.Bytes(ownerLength, owner) || !reader.Int(checkWord)) return false;
    if (checkWord != OwnerCheckWord(owner)) return false;
    OwnerText() = std::string(owner.substr(0, owner.find('\0')));

    // Every record takes at least 12 bytes, which bounds the list by the file's size.
    tokens_.Reserve(data.size() / 12);
    for (;;) {
        int32_t kind, value, length;
        std::string_view text;
        if (!reader.Int(kind) || !reader.Int(value) || !reader.Int(length) || !reader.Bytes(length, text))
            return false;
        CToken& token = tokens_.Emplace();
        token.kind = kind;
        token.value = value;
        token.text = texts_.Keep(text);
        if (kind == Kind::End) return true;
    }
}

std::string CScriptReader::CompiledData() const {
    const std::string& owner = OwnerText();
    std::string out;
    PutInt(out, kCompiledDataMagic);
    PutInt(out, static_cast<int32_t>(owner.size()));
    out += owner;
    PutInt(out, OwnerCheckWord(owner));
    for (const auto& token : tokens_) {
        PutInt(out, token->kind);
        PutInt(out, token->value);
        PutInt(out, static_cast<int32_t>(token->text.size()));
        out += token->text;
    }
    return out;
}

void CScriptReader::AppendListingLine(int32_t index, const CToken& token, std::string& line,
                                      std::string& out) const {
    auto [lineIndex, column] = LineColumn(token.start);
    char head[64];
    std::snprintf(head, sizeof head, "%d %d.%d (%d) \"", index, lineIndex, column, token.kind);
    char value[16];
    std::snprintf(value, sizeof value, "\" %d \"", token.value);
    line.assign(head);
    line += TokenKindName(token.kind);
    line += value;
    line += token.text;
    line += "\"\n";
    // The listing is a text file: every line feed, inside texts too, is written as CR LF.
    for (char c : line) {
        if (c == '\n') out += '\r';
        out += c;
    }
}

std::string CScriptReader::TokenListing() const {
    std::string out;
    std::string line;
    for (int32_t i = 0; i < tokens_.Count(); ++i) AppendListingLine(i, tokens_[i], line, out);
    return out;
}

bool CScriptReader::WriteTokenListing(std::ostream& stream) const {
    // In pieces: the whole listing is several times the script's size.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string out;
    std::string line;
    for (int32_t i = 0; i < tokens_.Count() && stream; ++i) {
        AppendListingLine(i, tokens_[i], line, out);
        if (out.size() >= kPiece) {
            stream.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
    }
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

bool CScriptReader::WriteScriptTextListing(std::string_view text, std::ostream& stream) {
    ResetScanner();
    source_.OpenText(text);
    // One token at a time: each piece written lets the arena start over, so neither the tokens
    // nor their texts pile up.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string out;
    std::string line;
    CToken token;
    for (int32_t i = 0; stream; ++i) {
        token = CToken{};
        Scan(token);
        AppendListingLine(i, token, line, out);
        if (token.kind == Kind::End) break;
        if (out.size() >= kPiece) {
            stream.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
            texts_.Clear();
        }
    }
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    source_.Close();
    return static_cast<bool>(stream);
}

bool CScriptReader::WriteTokens(const std::string& path, bool binary) const {
    if (binary && OwnerText().empty()) return false;  // a file the reader itself would refuse
    return WriteFileAtomically(path, binary ? CompiledData() : TokenListing());
}
