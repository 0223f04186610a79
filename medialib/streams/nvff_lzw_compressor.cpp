#include "medialib/streams/nvff_lzw_compressor.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace nvff;

namespace {

// The slot a key's probe starts at is the exclusive or of two multiplicative hashes, one of the
// parent code and one of the character, each spread over the slot number's bits.
template <int kSlotBits>
inline std::uint32_t CodeSeed(std::uint32_t code) {
    return (code * 0x9E3779B1u) >> (32 - kSlotBits);
}
template <int kSlotBits>
inline std::uint32_t CharacterSeed(std::uint32_t c) {
    return (c * 0x85EBCA77u) >> (32 - kSlotBits);
}

inline void Prefetch([[maybe_unused]] const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

}  // namespace

std::unique_ptr<NvffLzwCompressor> NvffLzwCompressor::Create() {
    std::unique_ptr<NvffLzwCompressor> compressor(new (std::nothrow) NvffLzwCompressor);
    if (!compressor) return nullptr;
    compressor->slots_.reset(new (std::nothrow) std::uint32_t[kSlots]);
    compressor->keys_.reset(new (std::nothrow) std::uint32_t[kCodeLimit]);
    if (!compressor->slots_ || !compressor->keys_) return nullptr;
    compressor->ClearDictionary();
    return compressor;
}

void NvffLzwCompressor::ClearDictionary() {
    std::memset(slots_.get(), 0, sizeof(std::uint32_t) * kSlots);
    next_ = kFirstFreeCode;
    width_ = kMinWidth;
    bumpLimit_ = kFirstBumpLimit;
}

void NvffLzwCompressor::PutCode(std::uint32_t code) {
    accumulator_ = accumulator_ << width_ | code;
    bitCount_ += width_;
    while (bitCount_ >= 8) {
        bitCount_ -= 8;
        staging_[staged_++] = static_cast<std::uint8_t>(accumulator_ >> bitCount_);
    }
}

bool NvffLzwCompressor::Deliver(NvffByteSink& sink) {
    if (staged_ == 0) return true;
    const bool taken = sink.Take(staging_.data(), staged_);
    staged_ = 0;
    return taken;
}

bool NvffLzwCompressor::Put(const std::uint8_t* bytes, std::size_t count, NvffByteSink& sink) {
    const std::uint8_t* const end = bytes + count;
    if (bytes != end && !started_) {
        current_ = *bytes++;
        started_ = true;
    }
    // The loop works on local copies of the state so that they stay in registers.
    std::uint32_t* const slots = slots_.get();
    std::uint32_t* const keys = keys_.get();
    std::uint32_t current = current_;
    std::uint32_t seed = CodeSeed<kSlotBits>(current);
    std::uint32_t next = next_;
    std::uint32_t bumpLimit = bumpLimit_;
    int width = width_;
    std::uint64_t accumulator = accumulator_;
    int bitCount = bitCount_;
    // Fewer than 8 bits wait before a code and at most 15 join them, so one or two bytes complete.
    // Both are stored without asking how many, and the pointer moves past the complete ones: the
    // second store is overwritten later when it was not complete.
    const auto putCode = [&](std::uint32_t code, std::uint8_t*& out) {
        accumulator = accumulator << width | code;
        bitCount += width;
        out[0] = static_cast<std::uint8_t>(accumulator >> (bitCount - 8));
        out[1] = static_cast<std::uint8_t>((accumulator << 8) >> (bitCount - 8));
        out += bitCount >> 3;
        bitCount &= 7;
    };
    // Each byte adds at most two codes of at most 15 bits, so four staged bytes per input byte.
    constexpr std::size_t kRoom = kStagingSize - 8;
    while (bytes != end) {
        std::uint8_t* out = staging_.data() + staged_;
        const std::uint8_t* const stop = bytes + std::min<std::size_t>(end - bytes, (kRoom - staged_) / 4);
        for (; bytes != stop; ++bytes) {
            const std::uint32_t c = *bytes;
            // Should c end the current string, the next lookup is (c, following byte): fetch its
            // entry early, as the chain of lookups leaves the memory idle meanwhile.
            if (bytes + 1 != end)
                Prefetch(&slots[CodeSeed<kSlotBits>(c) ^ CharacterSeed<kSlotBits>(bytes[1])]);
            const std::uint32_t key = current << 8 | c;
            std::uint32_t index = seed ^ CharacterSeed<kSlotBits>(c);
            std::uint32_t slot = slots[index];
            // At most a quarter of the slots are ever taken, so a free one ends every probe.
            while (slot != 0 && keys[slot & kCodeMask] != key) {
                index = (index + 1) & (kSlots - 1);
                slot = slots[index];
            }
            if (slot != 0) {
                current = slot & kCodeMask;
                seed = slot >> kCodeBits;
                continue;
            }
            slots[index] = next | CodeSeed<kSlotBits>(next) << kCodeBits;
            keys[next] = key;
            ++next;
            putCode(current, out);
            current = c;
            seed = CodeSeed<kSlotBits>(c);
            // At 15 bits the limit is 32767, so passing it means the codes are used up.
            if (next > bumpLimit) {
                if (next == kCodeLimit) {
                    putCode(kClearCode, out);
                    ClearDictionary();
                    next = next_;
                    width = width_;
                    bumpLimit = bumpLimit_;
                } else {
                    putCode(kBumpCode, out);
                    ++width;
                    bumpLimit = bumpLimit * 2 + 1;
                }
            }
        }
        staged_ = static_cast<std::size_t>(out - staging_.data());
        current_ = current;
        next_ = next;
        bumpLimit_ = bumpLimit;
        width_ = width;
        accumulator_ = accumulator;
        bitCount_ = bitCount;
        if (!Deliver(sink)) return false;
    }
    return true;
}

bool NvffLzwCompressor::Finish(NvffByteSink& sink) {
    // Without any data the current string is code 0, which a reader never asks for.
    PutCode(current_);
    PutCode(kEndCode);
    const bool delivered = Deliver(sink);
    accumulator_ = 0;
    bitCount_ = 0;
    current_ = 0;
    started_ = false;
    ClearDictionary();
    return delivered;
}
