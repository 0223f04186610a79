#include "runtime/transitions/block_coverage.h"

namespace transitions {

BlockCoverage::BlockCoverage(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      wordsPerRow_(WordsPerRow(columns)),
      bits_(wordsPerRow_ * static_cast<std::size_t>(rows), 0) {}

void BlockCoverage::MarkRow(int column, int row, int count) {
    std::uint64_t* const words = &bits_[Word(0, row)];
    const int end = column + count;
    while (column < end) {
        // The units from column to the end of its word or of the run, whichever comes first.
        const int inWord = std::min(64 - (column & 63), end - column);
        const std::uint64_t ones = inWord == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << inWord) - 1);
        words[column >> 6] |= ones << (column & 63);
        column += inWord;
    }
}

void BlockCoverage::MarkColumn(int column, int row, int count) {
    std::uint64_t* word = &bits_[Word(column, row)];
    const std::uint64_t bit = Bit(column);
    for (int i = 0; i < count; ++i, word += wordsPerRow_) *word |= bit;
}

void BlockCoverage::MarkAll() {
    // Row by row: the bits past the last column stay clear, as TakeRuns expects.
    for (int row = 0; row < rows_; ++row) MarkRow(0, row, columns_);
}

}  // namespace transitions
