/*
 * Builds Internet package bytes by hand, so the reader and extractor can be tested against the
 * layout without going through the builder. Each member record holds its original length, its code
 * length and its LZW codes. The package magic stands before the first record only. After the
 * records come a directory of member names, then the directory's offset as the last four bytes.
 */
#pragma once

// Setup folders and hand-assembled packages for the package tests.

#include <string>
#include <utility>
#include <vector>

#include "medialib/streams/nvff_format.h"
#include "medialib/streams/nvff_memory.h"
#include "medialib/streams/tests/nvff_test_support.h"

namespace package_test {

using nvff_test::Bytes;

// Writes the least significant byte first. For example, 0x01020304 is appended as 04 03 02 01.
inline void PutLe32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The package the format describes for these members, assembled byte by byte.
inline Bytes AssemblePackage(const std::vector<std::pair<std::string, Bytes>>& members) {
    Bytes package;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Bytes& data = members[i].second;
        // The original length tells the reader how much to expect after expanding. The code length
        // tells it how many bytes to read.
        const Bytes codes = *LzwCompressBytes(data.data(), data.size());
        if (i == 0) package.insert(package.end(), nvff::kMagics[2].begin(), nvff::kMagics[2].end());
        PutLe32(package, static_cast<std::uint32_t>(data.size()));
        PutLe32(package, static_cast<std::uint32_t>(codes.size()));
        package.insert(package.end(), codes.begin(), codes.end());
    }
    // The offset is taken before the count is written, so the final four bytes point back at the
    // count.
    const auto directory = static_cast<std::uint32_t>(package.size());
    PutLe32(package, static_cast<std::uint32_t>(members.size()));
    for (const auto& [name, data] : members) {
        PutLe32(package, static_cast<std::uint32_t>(name.size()));
        package.insert(package.end(), name.begin(), name.end());
    }
    PutLe32(package, directory);
    return package;
}

}  // namespace package_test
