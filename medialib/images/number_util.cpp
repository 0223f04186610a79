/*
 * Fits a size into a box while keeping its proportions, and draws bounded random integers from the
 * C library generator, which SeedRandom seeds with the time.
 */
#include "medialib/images/number_util.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

bool FitInside(int& width, int& height, int maxWidth, int maxHeight) {
    if (maxWidth >= width && height < maxHeight) return true;
    if (width <= 0 || height <= 0) return false;
    // 64-bit products keep maxWidth × height from overflowing. For example, 400×300 into 200×200:
    // 200×300/400 = 150 and 200 is not below it, so the width becomes 200 and the height 150.
    const std::int64_t w = width, h = height;
    if (maxHeight < std::int64_t{maxWidth} * h / w) {
        width = static_cast<int>(std::int64_t{maxHeight} * w / h);
        height = maxHeight;
    } else {
        height = static_cast<int>(std::int64_t{maxWidth} * h / w);
        width = maxWidth;
    }
    return false;
}

int RandomBetween(int low, int high) {
    if (high <= low) return low;
    const std::int64_t span = std::int64_t{high} - low + 1;
    // The divisor reaches 0 for spans above 32767; 1 keeps the formula defined.
    const std::int64_t divisor = span > 32767 ? 1 : 32767 / span;
    const std::int64_t r = std::rand() & 0x7FFF;
    // For example, low 1 and high 6: span 6 and divisor 5461, so r 32767 gives 1 + 6 = 7, which is
    // clamped to 6.
    const std::int64_t value = low + r / divisor;
    return static_cast<int>(value > high ? high : value);
}

void SeedRandom() { std::srand(static_cast<unsigned>(std::time(nullptr))); }
