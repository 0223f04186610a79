/*
 * Reads decimal text the way atoi does, but saturates instead of overflowing.
 */
#include "animator/project/count_text.h"

#include <cstdint>
#include <limits>

// Example: "  -12x" skips two blanks, takes the sign, reads 12 and stops at x, giving -12. A digit
// run past the int maximum stays at that maximum, so its negation still fits.
int ReadIntLikeAtoi(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Saturate rather than overflow on a long run of digits.
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}
