#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "medialib/streams/nvff_byte_sink.h"
#include "medialib/streams/nvff_format.h"

// The variable-width LZW compressor of NVFF streams. Codes go out most significant bit first, 9 to
// 15 bits wide; code 257 announces the next width and 258 a fresh dictionary. The bits of a last,
// unfilled byte are never delivered.
class NvffLzwCompressor {
public:
    // Null when the dictionary cannot be allocated.
    static std::unique_ptr<NvffLzwCompressor> Create();

    NvffLzwCompressor(const NvffLzwCompressor&) = delete;
    NvffLzwCompressor& operator=(const NvffLzwCompressor&) = delete;

    // Compresses count bytes; completed code bytes go to sink. False when the sink refused them.
    bool Put(const std::uint8_t* bytes, std::size_t count, NvffByteSink& sink);

    // Emits the current string and the end code and delivers every complete byte. Afterwards the
    // compressor starts a new stream.
    bool Finish(NvffByteSink& sink);

private:
    // The dictionary only has to give back the codes it was given, so it is a hash table of its
    // own: four times the codes in slots, probed linearly. A slot holds a code and the code's
    // share of the slot number (code | seed << kCodeBits, 0 when free: no code below 259 is
    // stored), so that the lookup after a hit needs only an exclusive or of the loaded value and
    // the next byte's share; the code's key (parent << 8 | character) sits in a table of its own
    // and is compared while the next lookup already runs. The slots of a fresh dictionary are
    // wiped, which costs little beside the thousands of codes that filled them.
    static constexpr int kCodeBits = 15;
    static constexpr std::uint32_t kCodeMask = (std::uint32_t{1} << kCodeBits) - 1;
    static constexpr int kSlotBits = 17;
    static constexpr std::uint32_t kSlots = std::uint32_t{1} << kSlotBits;
    static_assert(nvff::kCodeLimit == std::uint32_t{1} << kCodeBits && kCodeBits + kSlotBits <= 32);
    static constexpr std::size_t kStagingSize = 8192;

    NvffLzwCompressor() = default;
    void ClearDictionary();
    void PutCode(std::uint32_t code);
    bool Deliver(NvffByteSink& sink);

    std::unique_ptr<std::uint32_t[]> slots_;
    std::unique_ptr<std::uint32_t[]> keys_;  // by code
    std::uint32_t next_ = nvff::kFirstFreeCode;
    int width_ = nvff::kMinWidth;
    std::uint32_t bumpLimit_ = nvff::kFirstBumpLimit;
    std::uint32_t current_ = 0;
    bool started_ = false;

    // Bit writer: the low bitCount_ bits of accumulator_ wait for completion into bytes.
    std::uint64_t accumulator_ = 0;
    int bitCount_ = 0;
    std::array<std::uint8_t, kStagingSize> staging_{};
    std::size_t staged_ = 0;
};
