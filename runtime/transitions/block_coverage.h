#pragma once

// The blocks a transition has revealed but not yet copied, as a grid of units with one bit each.
// When nothing can look at the target before the end of a transition, the order of its
// same-place copies cannot be seen: the engine marks them here and copies the marked units at the
// end row by row, so that columns of blocks and scattered cells become long row copies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace transitions {

class BlockCoverage {
public:
    // REQUIRES: columns and rows are at least 1.
    BlockCoverage(int columns, int rows);

    // REQUIRES: every marked unit lies inside the grid.
    void MarkRow(int column, int row, int count);
    void MarkColumn(int column, int row, int count);
    // Marks every unit of the grid.
    void MarkAll();

    // Calls take(column, row, count) for every run of marked units along a row, the rows from the
    // top, and unmarks them. Stops at, and returns, the first false take.
    template <class Take>
    bool TakeRuns(Take take);

private:
    static std::size_t WordsPerRow(int columns) { return (static_cast<std::size_t>(columns) + 63) / 64; }
    std::size_t Word(int column, int row) const {
        return static_cast<std::size_t>(row) * wordsPerRow_ + static_cast<std::size_t>(column >> 6);
    }
    static std::uint64_t Bit(int column) { return std::uint64_t{1} << (column & 63); }

    int columns_, rows_;
    std::size_t wordsPerRow_;
    std::vector<std::uint64_t> bits_;
};

template <class Take>
bool BlockCoverage::TakeRuns(Take take) {
    for (int row = 0; row < rows_; ++row) {
        std::uint64_t* const words = &bits_[Word(0, row)];
        int column = 0;
        while (column < columns_) {
            // The next marked unit, a word at a time.
            std::size_t w = static_cast<std::size_t>(column >> 6);
            std::uint64_t word = words[w] & (~std::uint64_t{0} << (column & 63));
            while (word == 0 && ++w < wordsPerRow_) word = words[w];
            if (word == 0) break;
            const int start = static_cast<int>(w * 64) + __builtin_ctzll(word);
            // Where its run ends: the next unmarked unit.
            std::uint64_t gap = ~words[w] & (~std::uint64_t{0} << (start & 63));
            while (gap == 0 && ++w < wordsPerRow_) gap = ~words[w];
            const int end =
                gap == 0 ? columns_ : std::min(columns_, static_cast<int>(w * 64) + __builtin_ctzll(gap));
            if (!take(start, row, end - start)) return false;
            column = end;
        }
        std::fill(words, words + wordsPerRow_, 0);
    }
    return true;
}

}  // namespace transitions
