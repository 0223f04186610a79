#include "script/text_arena.h"

#include <algorithm>
#include <cstring>

std::string_view TextArena::Keep(std::string_view text) {
    if (text.empty()) return {};
    if (static_cast<size_t>(limit_ - end_) < text.size()) Grow(text.size());
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    return Finish();
}

void TextArena::Grow(size_t more) {
    const size_t open = static_cast<size_t>(end_ - open_);
    // Blocks double up to a limit, so short lists stay small and long ones take few blocks; a text
    // longer than the limit gets a block of its own size.
    size_t size = blocks_.empty() ? kFirstBlockBytes : std::min(blocks_.back().size * 2, kLastBlockBytes);
    size = std::max(size, open + more);
    Block block{std::make_unique<char[]>(size), size};
    if (open > 0) std::memcpy(block.bytes.get(), open_, open);
    open_ = block.bytes.get();
    end_ = open_ + open;
    limit_ = open_ + size;
    blocks_.push_back(std::move(block));
}

void TextArena::Clear() {
    if (blocks_.size() > 1) blocks_.erase(blocks_.begin() + 1, blocks_.end());
    if (blocks_.empty()) {
        open_ = end_ = limit_ = nullptr;
        return;
    }
    open_ = end_ = blocks_.front().bytes.get();
    limit_ = open_ + blocks_.front().size;
}

size_t TextArena::Capacity() const {
    size_t total = 0;
    for (const Block& block : blocks_) total += block.size;
    return total;
}
