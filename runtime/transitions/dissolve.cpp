// Dissolve: blocks appear in the order of a maximal-length linear feedback shift register whose
// low bits give the column and whose high bits give the row. The register never produces 0, so
// the cell (0, 0) comes last.
#include <cstdint>
#include <vector>

#include "runtime/transitions/dissolve_masks.h"
#include "runtime/transitions/transition_run.h"

namespace transitions {

namespace {

int BitLength(int value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

std::uint32_t Advance(std::uint32_t g, std::uint32_t mask) { return (g & 1) ? (g >> 1) ^ mask : g >> 1; }

// The cells of the grid in the register's order (as BlockCoverage::BitOf numbers them), without
// the values beside the grid and without the final (0, 0). A show's dissolves mostly share one picture size,
// so the order of the last grid is kept instead of walking the whole register every time. REQUIRES: the grid
// is small enough to be batched, so that its bits are numbered in 32 bits.
const std::vector<std::uint32_t>& CellOrder(int columns, int rows, int columnBits, std::uint32_t mask) {
    thread_local int cachedColumns = 0, cachedRows = 0;
    thread_local std::vector<std::uint32_t> order;
    if (columns == cachedColumns && rows == cachedRows) return order;
    order.clear();
    order.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const std::uint32_t columnMask = (std::uint32_t{1} << columnBits) - 1;
    std::uint32_t g = 1;
    do {
        const std::uint32_t c = g & columnMask, r = g >> columnBits;
        if (c < static_cast<std::uint32_t>(columns) && r < static_cast<std::uint32_t>(rows))
            order.push_back(static_cast<std::uint32_t>(
                BlockCoverage::BitOf(columns, static_cast<int>(c), static_cast<int>(r))));
        g = Advance(g, mask);
    } while (g != 1);
    cachedColumns = columns;
    cachedRows = rows;
    return order;
}

}  // namespace

int RunDissolve(TransitionRun& run) {
    const int columnBits = BitLength(run.Columns());
    const int rowBits = BitLength(run.Rows());
    // The region is at most a bitmap's size, so this stays inside the table; the check keeps an
    // oversized grid from reading past it.
    if (columnBits + rowBits >= static_cast<int>(kDissolveMasks.size())) return kErrBadCellSize;
    const std::uint32_t mask = kDissolveMasks[columnBits + rowBits];
    const std::uint32_t columnMask = (std::uint32_t{1} << columnBits) - 1;

    // Unseen steps need no stepping: the cells are only marked, in the same order.
    if (run.BatchSamePlaceCopies(run.CellWidth(), run.CellHeight())) {
        const std::vector<std::uint32_t>& order = CellOrder(run.Columns(), run.Rows(), columnBits, mask);
        run.MarkUnits(order.data(), order.size());
        run.MarkUnit(0, 0);
        return kTransitionOk;
    }

    std::uint32_t g = 1;
    do {
        const int c = static_cast<int>(g & columnMask);
        const int r = static_cast<int>(g >> columnBits);
        // Values beside the grid copy nothing but still take their step.
        if (c < run.Columns() && r < run.Rows()) {
            if (int rc = run.CopyCell(c, r)) return rc;
        }
        if (int rc = run.TransitionStep()) return rc;
        g = Advance(g, mask);
    } while (g != 1);
    return run.CopyCell(0, 0);
}

}  // namespace transitions
