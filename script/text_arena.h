#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// One store for the texts of a token list. Texts are appended to large blocks, so a list of
// millions of tokens costs no allocation per token, and a text never moves once finished: the
// views handed out stay valid until Clear.
class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A copy of text kept in the arena; empty texts take no room.
    std::string_view Keep(std::string_view text);

    // Building a text a byte at a time: Push appends to the open text, Finish closes it and
    // returns its view. Only one text is open at a time.
    void Push(char c) {
        if (end_ == limit_) Grow(1);
        *end_++ = c;
    }
    std::string_view Finish() {
        std::string_view text(open_, static_cast<size_t>(end_ - open_));
        open_ = end_;
        return text;
    }

    // Forgets every text; the first block is kept for reuse.
    void Clear();

    // Bytes held by the blocks, for tests.
    size_t Capacity() const;

private:
    // Makes room for at least more bytes after the open text, moving the open text (never a
    // finished one) into a new block.
    void Grow(size_t more);

    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size;
    };
    static constexpr size_t kFirstBlockBytes = 4096;
    static constexpr size_t kLastBlockBytes = size_t{1} << 20;

    std::vector<Block> blocks_;
    char* open_ = nullptr;   // start of the text being built
    char* end_ = nullptr;    // one past its last byte
    char* limit_ = nullptr;  // end of the current block
};
