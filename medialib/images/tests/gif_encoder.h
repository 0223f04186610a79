#pragma once

// A plain GIF LZW encoder for reader tests and benchmarks, so that the reader meets real
// compressed codes (including the code that is being defined, which runs of equal pixels produce).

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace gif_encoder {

// The codes of indices (at least one) for a minimum code size of 2 to 8, from the clear code to
// the end code, packed least significant bit first.
inline std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& indices, int minCodeSize) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    int width = minCodeSize + 1;
    const int clear = 1 << minCodeSize;
    auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        while (count >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // The code of prefix followed by an index, or -1 while there is none.
    std::vector<std::array<std::int16_t, 256>> table(4096);
    auto reset = [&] {
        for (auto& entry : table) entry.fill(-1);
    };
    reset();
    int next = clear + 2;
    put(clear);
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        if (table[prefix][k] >= 0) {
            prefix = table[prefix][k];
            continue;
        }
        put(prefix);
        table[prefix][k] = static_cast<std::int16_t>(next++);
        if (next > (1 << width) && width < 12) ++width;
        if (next == 4096) {
            put(clear);
            reset();
            next = clear + 2;
            width = minCodeSize + 1;
        }
        prefix = k;
    }
    put(prefix);
    put(clear + 1);
    if (count > 0) bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    return bytes;
}

// Appends data as data sub-blocks of at most 255 bytes, the block terminator and the trailer.
inline void AppendDataAndTrailer(std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& data) {
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        file.push_back(static_cast<std::uint8_t>(n));
        file.insert(file.end(), data.begin() + at, data.begin() + at + n);
    }
    file.push_back(0);
    file.push_back(';');
}

}  // namespace gif_encoder
