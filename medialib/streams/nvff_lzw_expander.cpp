/*
 * NvffLzwExpander turns untrusted LZW code bytes back into data, up to a stated original length.
 * Read pulls bytes from an NvffByteSource through Refill into an input buffer, reads codes of the
 * current width most significant bit first, and rebuilds each string from a node table walked from
 * its last byte back to its first. A string that does not fit the caller's buffer is finished in
 * pending_ and handed out at the start of the next Read. Errors are sticky: after the first one,
 * every Read returns −1.
 */
#include "medialib/streams/nvff_lzw_expander.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace nvff;

std::unique_ptr<NvffLzwExpander> NvffLzwExpander::Create(NvffByteSource& source,
                                                         std::uint64_t originalLength) {
    std::unique_ptr<NvffLzwExpander> expander(new (std::nothrow) NvffLzwExpander(source, originalLength));
    if (!expander) return nullptr;
    NvffLzwExpander& e = *expander;
    e.nodes_.reset(new (std::nothrow) Node[kCodeLimit]);
    e.pending_.reset(new (std::nothrow) std::uint8_t[kLongestString]);
    e.input_.reset(new (std::nothrow) std::uint8_t[kInputSize]);
    // If any allocation fails, the unique_ptr frees the partly built expander.
    if (!e.nodes_ || !e.pending_ || !e.input_) return nullptr;
    for (std::uint32_t c = 0; c < 256; ++c) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Codes 0 to 255 stand for a single byte, which is both their first and their last byte;
        // the prefix field is never read for them.
        e.nodes_[c] = Node{0, 1, byte, byte};
    }
    return expander;
}

NvffLzwExpander::NvffLzwExpander(NvffByteSource& source, std::uint64_t originalLength)
    : source_(source), original_(originalLength) {}

bool NvffLzwExpander::Fail(std::string message) {
    // Only the first error is kept, so the message names what went wrong first.
    if (error_.empty()) error_ = std::move(message);
    return false;
}

bool NvffLzwExpander::Refill() {
    if (sourceDone_) {
        // The format pads with ones past the end, but no code the reader needs can lie there: the
        // stream ends with a code of at least nine bits that is never read.
        return Fail("the compressed data ends before the original length is reached");
    }
    const std::ptrdiff_t got = source_.Fill(input_.get(), kInputSize);
    if (got < 0) return Fail("the compressed data cannot be read");
    // A zero-byte fill still succeeds. The caller then finds the buffer empty, asks once more, and
    // only that second call fails.
    if (got == 0) sourceDone_ = true;
    inputAt_ = 0;
    inputEnd_ = static_cast<std::size_t>(got);
    return true;
}

std::ptrdiff_t NvffLzwExpander::Read(std::uint8_t* out, std::size_t count) {
    if (!error_.empty()) return -1;
    const std::size_t waiting = pendingEnd_ - pendingAt_;
    // The bytes still owed are the ones not yet decoded plus those waiting in pending_. For
    // example, with an original of 100, 60 decoded and 5 pending, 45 bytes are owed.
    const std::uint64_t left = original_ - decoded_ + waiting;
    const std::size_t limit = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
    std::size_t done = std::min(limit, waiting);
    std::memcpy(out, pending_.get() + pendingAt_, done);
    pendingAt_ += done;

    // The loop works on local copies of the state so that they stay in registers; they go back
    // to the members whenever the input is refilled and at the end.
    Node* const nodes = nodes_.get();
    const std::uint8_t* input = input_.get();
    std::size_t inputAt = inputAt_, inputEnd = inputEnd_;
    std::uint64_t accumulator = accumulator_;
    int bitCount = bitCount_;
    std::uint32_t next = next_;
    int width = width_;
    int old = old_;
    std::uint64_t decoded = decoded_;
    const auto fail = [&](const char* message) {
        Fail(message);
        return -1;
    };

    while (done < limit) {
        while (bitCount < width) {
            // Loading happens only while fewer than 15 bits wait, so at most 46 bits are held and
            // the 64-bit accumulator never loses an unread bit.
            if (inputEnd - inputAt >= 4) {
                accumulator = accumulator << 32 | std::uint64_t{input[inputAt]} << 24 |
                              std::uint64_t{input[inputAt + 1]} << 16 |
                              std::uint64_t{input[inputAt + 2]} << 8 | input[inputAt + 3];
                inputAt += 4;
                bitCount += 32;
            } else if (inputAt < inputEnd) {
                accumulator = accumulator << 8 | input[inputAt++];
                bitCount += 8;
            } else {
                if (!Refill()) return -1;
                inputAt = inputAt_;
                inputEnd = inputEnd_;
            }
        }
        bitCount -= width;
        // For example, after a 32-bit load with width 9, bitCount drops to 23 and the code is bits
        // 31 to 23 of the accumulator.
        const std::uint32_t code = static_cast<std::uint32_t>(accumulator >> bitCount) & ((1u << width) - 1);

        // The loop stops once the original length is reached, so a valid end code is never read
        // here.
        if (code == kEndCode) return fail("the stream ends before its original length is reached");
        if (code == kBumpCode) {
            if (width == kMaxWidth) return fail("the stream widens its codes past 15 bits");
            ++width;
            continue;
        }
        if (code == kClearCode) {
            next = kFirstFreeCode;
            width = kMinWidth;
            old = kNoCode;
            continue;
        }
        if (old == kNoCode) {
            // The first code after the start or a clear code has no previous string to extend, so
            // it must be a literal byte.
            if (code > 255) return fail("the stream starts with a code that is not a byte");
            out[done++] = static_cast<std::uint8_t>(code);
            ++decoded;
            old = static_cast<int>(code);
            continue;
        }
        if (code > next) return fail("the stream uses a code that is not yet defined");
        // Adding another entry would write past the kCodeLimit nodes.
        if (next == kCodeLimit) return fail("the stream fills the dictionary without clearing it");

        const Node& oldNode = nodes[old];
        // The code defined by this very step stands for the old string and its own first byte.
        const bool undefined = code == next;
        const std::uint32_t length = undefined ? oldNode.length + 1u : nodes[code].length;
        // decoded counts pending bytes too, so this check keeps the total output at or below the
        // original length.
        if (length > original_ - decoded) return fail("the stream expands past its original length");
        // The string is written directly into the caller's buffer when it fits; otherwise it is
        // built in pending_.
        std::uint8_t* const target = limit - done >= length ? out + done : pending_.get();
        std::uint8_t* at = target + length;
        std::uint32_t walk = code;
        if (undefined) {
            *--at = oldNode.first;
            walk = static_cast<std::uint32_t>(old);
        }
        // Dictionary codes are followed back through their prefixes. The walk ends on a byte code,
        // because old is never a control code.
        while (walk >= kFirstFreeCode) {
            *--at = nodes[walk].suffix;
            walk = nodes[walk].prefix;
        }
        *--at = static_cast<std::uint8_t>(walk);

        // The new entry is the old string extended by the first byte of the current string, which
        // is target[0].
        nodes[next] = Node{static_cast<std::uint16_t>(old), static_cast<std::uint16_t>(oldNode.length + 1u),
                           target[0], oldNode.first};
        ++next;
        old = static_cast<int>(code);
        decoded += length;
        if (target == out + done) {
            done += length;
        } else {
            const std::size_t part = limit - done;
            std::memcpy(out + done, target, part);
            done += part;
            // The rest of the string, from part up to length, waits in pending_ for the next Read.
            pendingAt_ = part;
            pendingEnd_ = length;
        }
    }

    inputAt_ = inputAt;
    accumulator_ = accumulator;
    bitCount_ = bitCount;
    next_ = next;
    width_ = width;
    old_ = old;
    decoded_ = decoded;
    produced_ += done;
    return static_cast<std::ptrdiff_t>(done);
}
