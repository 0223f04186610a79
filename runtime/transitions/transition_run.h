#pragma once

// The working state of one transition, shared by the engine and the five patterns: the region, its
// grid of cells, the block size, the block copy and TransitionStep with the pacing.

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/gdi/bitmap.h"
#include "runtime/transitions/block_coverage.h"
#include "runtime/transitions/transition_engine.h"

namespace transitions {

class TransitionRun {
public:
    // REQUIRES: the record passed the engine's checks; width and height are at least 1 and lie
    // inside the picture's size.
    TransitionRun(const gdi::Bitmap& picture, int srcX, int srcY, int width, int height,
                  TransitionTarget& target, int dstX, int dstY, const TransitionRecord& record,
                  const TransitionPacing& pacing);

    const TransitionRecord& Record() const { return record_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int CellWidth() const { return record_.cellWidth; }
    int CellHeight() const { return record_.cellHeight; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The current block size; slides and blinds change it while they run.
    int blockWidth;
    int blockHeight;

    // Each copy returns kTransitionOk or kErrCopyFailed. Parts outside the region are left out;
    // a block wholly outside copies nothing and costs nothing.
    // The block at (x, y) of the region, to the same place.
    int CopyBlock(int x, int y) { return CopyBlockFrom(x, y, x, y); }
    // The block at (srcX, srcY) of the region to (dstX, dstY) of the region.
    int CopyBlockFrom(int srcX, int srcY, int dstX, int dstY);
    // The block of the cell in column c, row r.
    int CopyCell(int c, int r) { return CopyBlock(c * CellWidth(), r * CellHeight()); }
    // count blocks in a row from the block at (srcX, srcY) to (dstX, dstY), each one block width
    // right of the one before; the same as that many CopyBlockFrom calls, but clipped once and
    // handed to the target as one run.
    int CopyBlockRow(int srcX, int srcY, int dstX, int dstY, int count) {
        return CopyRun(srcX, srcY, dstX, dstY, count, true);
    }
    // The same downwards, one block height apart.
    int CopyBlockColumn(int srcX, int srcY, int dstX, int dstY, int count) {
        return CopyRun(srcX, srcY, dstX, dstY, count, false);
    }
    // count cells from column c of row r rightwards, or from row r of column c downwards.
    int CopyCellRow(int c, int r, int count) {
        return CopyBlockRow(c * CellWidth(), r * CellHeight(), c * CellWidth(), r * CellHeight(), count);
    }
    int CopyCellColumn(int c, int r, int count) {
        return CopyBlockColumn(c * CellWidth(), r * CellHeight(), c * CellWidth(), r * CellHeight(), count);
    }

    // For the patterns that copy every block to its own place (all but the slide), before their
    // first copy, with a unit size on whose multiples every block starts and ends (or ends at the
    // region's edge). When no step can be seen (no copy cost, no delay, an unwatched target),
    // such copies are only marked from then on, their steps do nothing, and Finish copies the
    // marked units by rows; returns true then.
    bool BatchSamePlaceCopies(int unitWidth, int unitHeight);
    // For a pattern that, batched, would copy every block of the region to its own place: marks
    // them all at once. REQUIRES: BatchSamePlaceCopies returned true.
    void MarkWholeRegion() {
        coverage_->MarkAll();
        unpresented_ = true;
    }

    // Called after every step: kErrAborted when the target reports a press (and the record asks
    // for that), otherwise kTransitionOk after the step's delay is scheduled and, when the schedule
    // crosses a display frame, waited for and presented.
    int TransitionStep();
    // After the last step: waits for the rest of the schedule and presents what is not shown yet.
    int Finish();

private:
    int WaitForSchedule();
    int CopyRun(int srcX, int srcY, int dstX, int dstY, int count, bool across);
    // While batched: marks the block at (x, y) of the region, already cut to it; false when its
    // edges do not fall on the units, and it has to be copied at once.
    bool MarkBlock(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // Copies the marked units, if any.
    int FlushBatch();

    const gdi::Bitmap& picture_;
    int srcX_, srcY_, dstX_, dstY_;
    int width_, height_;
    int columns_, rows_;
    TransitionTarget& target_;
    TransitionRecord record_;
    TransitionClock& clock_;
    std::chrono::nanoseconds copyCost_;
    std::chrono::nanoseconds frame_;
    std::chrono::nanoseconds start_;
    std::chrono::nanoseconds scheduled_{0};
    std::chrono::nanoseconds nextFrame_;
    bool unpresented_ = false;
    std::unique_ptr<BlockCoverage> coverage_;
    int unitWidth_ = 1, unitHeight_ = 1;
};

// The five patterns. Each returns kTransitionOk, kErrAborted, kErrCopyFailed or, for a direction
// it does not know, kErrBadDirection (checked before anything is copied).
int RunBlinds(TransitionRun& run);
int RunIris(TransitionRun& run);
int RunDissolve(TransitionRun& run);
int RunSlide(TransitionRun& run);
int RunWipe(TransitionRun& run);

}  // namespace transitions
