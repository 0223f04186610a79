/*
 * Checks the little-endian helpers for byte order, round trips and width, both at compile time and
 * on edge values.
 */
#include <gtest/gtest.h>

#include "base/little_endian.h"

namespace {

// Evaluated as a constant expression: 0x12345678 is stored low byte first, and the 16-bit read
// sees only 0x5678.
static_assert([] {
    std::uint8_t bytes[4] = {};
    WriteLe32(bytes, 0x12345678u);
    return bytes[0] == 0x78 && bytes[3] == 0x12 && ReadLe32(bytes) == 0x12345678u &&
           ReadLe16(bytes) == 0x5678;
}());

TEST(LittleEndian, RoundTripsEdgeValues) {
    for (std::uint32_t value :
         {0u, 1u, 0x80u, 0xFFu, 0x8000u, 0xFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x01020304u}) {
        // The fifth byte, 0xAA, is a sentinel that a 32-bit write must leave alone.
        std::uint8_t bytes[5] = {0, 0, 0, 0, 0xAA};
        WriteLe32(bytes, value);
        EXPECT_EQ(ReadLe32(bytes), value);
        EXPECT_EQ(bytes[4], 0xAA);  // nothing written past the value
        WriteLe16(bytes, static_cast<std::uint16_t>(value));
        EXPECT_EQ(ReadLe16(bytes), static_cast<std::uint16_t>(value));
    }
    const std::uint8_t high[4] = {0xFF, 0xFE, 0xFD, 0xFC};  // no sign extension of high bytes
    EXPECT_EQ(ReadLe16(high), 0xFEFFu);
    EXPECT_EQ(ReadLe32(high), 0xFCFDFEFFu);
}

}  // namespace
