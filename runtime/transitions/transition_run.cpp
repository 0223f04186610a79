/*
 * Carries out one transition's copies and pacing for the patterns. Each copy is clipped to the
 * region and charged copyCost_ in a schedule that starts at start_. TransitionStep presents only
 * once the schedule crosses the next display frame. After BatchSamePlaceCopies turns batching on,
 * same-place copies are only marked in a BlockCoverage. The marks are flushed as runs before any
 * copy that moves pixels, and in Finish. The expected order is: construct, optionally batch before
 * the first copy, then copies and a TransitionStep for each step, then Finish.
 */
#include "runtime/transitions/transition_run.h"

#include <algorithm>

namespace transitions {

namespace {

// The engine polls for a press at least this often while it waits for its schedule.
constexpr std::chrono::nanoseconds kWaitSlice = std::chrono::milliseconds(1);
// Batches keep one bit per unit; beyond this many units (a large picture in one-pixel cells) the
// copies go one by one instead.
constexpr std::int64_t kMaxBatchUnits = std::int64_t{1} << 20;

// Cuts [src, src + length) and [dst, dst + length) to [0, limit) together; false when nothing is
// left. Wide arithmetic, since cells outside the grid can lie far away.
bool ClipSpan(std::int64_t& src, std::int64_t& dst, std::int64_t& length, std::int64_t limit) {
    // Both spans move by the same cut, so source and destination stay level. Example: src -3, dst
    // 5, length 10, limit 8: the cut is 3, giving src 0, dst 8, length 7. Length is then cut to
    // min(7, 8, 0) = 0, so the result is false.
    const std::int64_t cut = std::max<std::int64_t>({0, -src, -dst});
    src += cut;
    dst += cut;
    length -= cut;
    length = std::min({length, limit - src, limit - dst});
    return length > 0;
}

}  // namespace

// Columns and rows round up, so a 100-pixel-wide region with 30-pixel cells has 4 columns, the
// last one 10 wide. frame_ is at least 1 ns, so the division in TransitionStep never divides by
// zero. The first present is due after one frame.
TransitionRun::TransitionRun(const gdi::Bitmap& picture, int srcX, int srcY, int width, int height,
                             TransitionTarget& target, int dstX, int dstY, const TransitionRecord& record,
                             const TransitionPacing& pacing)
    : blockWidth(std::min<int>(record.cellWidth, width)),
      blockHeight(std::min<int>(record.cellHeight, height)),
      picture_(picture),
      srcX_(srcX),
      srcY_(srcY),
      dstX_(dstX),
      dstY_(dstY),
      width_(width),
      height_(height),
      columns_((width + record.cellWidth - 1) / record.cellWidth),
      rows_((height + record.cellHeight - 1) / record.cellHeight),
      target_(target),
      record_(record),
      clock_(pacing.clock ? *pacing.clock : SteadyTransitionClock()),
      copyCost_(CopyCostForRegion(pacing.copyCost, width, height)),
      frame_(std::max(pacing.frameInterval, std::chrono::nanoseconds(1))),
      start_(clock_.Now()),
      nextFrame_(frame_) {}

// Calling again while batched returns true and keeps the first unit size. Any copy cost, delay or
// watched target means the order of steps can be seen, so batching is refused.
bool TransitionRun::BatchSamePlaceCopies(int unitWidth, int unitHeight) {
    if (coverage_) return true;
    if (copyCost_ != std::chrono::nanoseconds::zero() || record_.delay > 0 || !target_.Unwatched(picture_) ||
        unitWidth < 1 || unitHeight < 1)
        return false;
    // Counts are computed in 64 bits and capped at kMaxBatchUnits before the int casts below.
    const std::int64_t columns = (std::int64_t{width_} + unitWidth - 1) / unitWidth;
    const std::int64_t rows = (std::int64_t{height_} + unitHeight - 1) / unitHeight;
    if (columns * rows > kMaxBatchUnits) return false;
    coverage_ = std::make_unique<BlockCoverage>(static_cast<int>(columns), static_cast<int>(rows));
    unitWidth_ = unitWidth;
    unitHeight_ = unitHeight;
    return true;
}

bool TransitionRun::MarkBlock(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    const std::int64_t right = x + width, bottom = y + height;
    // Example with unitWidth 16 and width_ 40: a block at x 32 that is 8 wide ends at 40, the
    // region's edge, so it is accepted. It then covers ceil(40/16) - 2 = 1 column.
    if (x % unitWidth_ || y % unitHeight_ || (right % unitWidth_ && right != width_) ||
        (bottom % unitHeight_ && bottom != height_))
        return false;
    const int column = static_cast<int>(x / unitWidth_), row = static_cast<int>(y / unitHeight_);
    const int columns = static_cast<int>((right + unitWidth_ - 1) / unitWidth_) - column;
    const int rows = static_cast<int>((bottom + unitHeight_ - 1) / unitHeight_) - row;
    // A one-column block is marked downwards in one call; wider blocks are marked one row at a
    // time.
    if (columns == 1) {
        coverage_->MarkColumn(column, row, rows);
    } else {
        for (int r = row; r < row + rows; ++r) coverage_->MarkRow(column, r, columns);
    }
    return true;
}

int TransitionRun::FlushBatch() {
    if (!coverage_) return kTransitionOk;
    const bool copied = coverage_->TakeRuns([this](int column, int row, int count) {
        // Each run of marked units becomes one pixel rectangle. Its width is cut at the region's
        // right edge and its height at the bottom edge.
        const std::int64_t x = std::int64_t{column} * unitWidth_, y = std::int64_t{row} * unitHeight_;
        const auto width =
            static_cast<int>(std::min<std::int64_t>(count * std::int64_t{unitWidth_}, width_ - x));
        const auto height = static_cast<int>(std::min<std::int64_t>(unitHeight_, height_ - y));
        const int sx = srcX_ + static_cast<int>(x), sy = srcY_ + static_cast<int>(y);
        const int dx = dstX_ + static_cast<int>(x), dy = dstY_ + static_cast<int>(y);
        unpresented_ = true;
        return target_.CopyBlock(picture_, sx, sy, dx, dy, width, height);
    });
    // TakeRuns receives each CopyBlock result, and a false result from it becomes kErrCopyFailed.
    return copied ? kTransitionOk : kErrCopyFailed;
}

int TransitionRun::CopyBlockFrom(int srcX, int srcY, int dstX, int dstY) {
    std::int64_t sx = srcX, dx = dstX, w = blockWidth;
    std::int64_t sy = srcY, dy = dstY, h = blockHeight;
    // A block wholly outside the region returns here, before any cost is charged.
    if (!ClipSpan(sx, dx, w, width_) || !ClipSpan(sy, dy, h, height_)) return kTransitionOk;
    if (coverage_) {
        // Same-place copies commute; any other copy must land after the ones marked before it.
        if (sx == dx && sy == dy && MarkBlock(sx, sy, w, h)) {
            scheduled_ += copyCost_;
            unpresented_ = true;
            return kTransitionOk;
        }
        // A same-place block that does not fall on the units is copied straight away without
        // flushing, since it commutes with the marked ones.
        if (sx != dx || sy != dy)
            if (int rc = FlushBatch()) return rc;
    }
    if (!target_.CopyBlock(picture_, srcX_ + static_cast<int>(sx), srcY_ + static_cast<int>(sy),
                           dstX_ + static_cast<int>(dx), dstY_ + static_cast<int>(dy), static_cast<int>(w),
                           static_cast<int>(h)))
        return kErrCopyFailed;
    scheduled_ += copyCost_;
    unpresented_ = true;
    return kTransitionOk;
}

int TransitionRun::CopyRun(int srcX, int srcY, int dstX, int dstY, int count, bool across) {
    if (count <= 0) return kTransitionOk;
    // start is the run's first coordinate along its own axis.
    const std::int64_t start = across ? srcX : srcY;
    // The patterns' runs start on the grid with source and destination level along the run; any
    // other run goes block by block, where every block is cut on its own.
    if (start != (across ? dstX : dstY) || start < 0) {
        for (int i = 0; i < count; ++i) {
            const int offset = i * (across ? blockWidth : blockHeight);
            const int rc = across ? CopyBlockFrom(srcX + offset, srcY, dstX + offset, dstY)
                                  : CopyBlockFrom(srcX, srcY + offset, dstX, dstY + offset);
            if (rc) return rc;
        }
        return kTransitionOk;
    }
    const std::int64_t step = across ? blockWidth : blockHeight;
    // Example: step 30, count 4, width_ 100, start 20: the length is min(120, 80) = 80.
    const std::int64_t length = std::min(count * step, (across ? width_ : height_) - start);
    if (length <= 0) return kTransitionOk;
    std::int64_t crossSrc = across ? srcY : srcX, crossDst = across ? dstY : dstX;
    std::int64_t crossLength = across ? blockHeight : blockWidth;
    if (!ClipSpan(crossSrc, crossDst, crossLength, across ? height_ : width_)) return kTransitionOk;
    // When marking fails, the run falls through to a direct copy with no flush, for the same
    // reason as in CopyBlockFrom.
    if (coverage_ && crossSrc == crossDst) {
        const bool marked = across ? MarkBlock(start, crossSrc, length, crossLength)
                                   : MarkBlock(crossSrc, start, crossLength, length);
        if (marked) {
            // The cost is charged per block touched: with a length of 80 and a step of 30, (80 +
            // 29) / 30 = 3 copies.
            scheduled_ += copyCost_ * ((length + step - 1) / step);
            unpresented_ = true;
            return kTransitionOk;
        }
    } else if (coverage_) {
        if (int rc = FlushBatch()) return rc;
    }

    const int runStart = static_cast<int>(start), runLength = static_cast<int>(length);
    const int cs = static_cast<int>(crossSrc), cd = static_cast<int>(crossDst),
              cl = static_cast<int>(crossLength);
    // The run is one block thick across its axis, so the target cuts it only along the run, at the
    // current block size.
    const bool copied = across ? target_.CopyBlocks(picture_, srcX_ + runStart, srcY_ + cs, dstX_ + runStart,
                                                    dstY_ + cd, runLength, cl, blockWidth, cl)
                               : target_.CopyBlocks(picture_, srcX_ + cs, srcY_ + runStart, dstX_ + cd,
                                                    dstY_ + runStart, cl, runLength, cl, blockHeight);
    if (!copied) return kErrCopyFailed;
    scheduled_ += copyCost_ * ((length + step - 1) / step);
    unpresented_ = true;
    return kTransitionOk;
}

int TransitionRun::WaitForSchedule() {
    const std::chrono::nanoseconds due = start_ + scheduled_;
    for (std::chrono::nanoseconds now = clock_.Now(); now < due; now = clock_.Now()) {
        // Long delays (a large TIMING) stay interruptible by a press.
        clock_.WaitUntil(std::min(due, now + kWaitSlice));
        if (record_.abortFilter != 0 && target_.PollAbort()) return kErrAborted;
    }
    return kTransitionOk;
}

int TransitionRun::TransitionStep() {
    if (record_.abortFilter != 0 && target_.PollAbort()) return kErrAborted;
    if (record_.delay > 0) scheduled_ += std::chrono::milliseconds(record_.delay);
    // While the schedule is before the next frame boundary, the step returns at once. Under
    // batching, with no cost and no delay, every step ends here.
    if (scheduled_ < nextFrame_) return kTransitionOk;
    if (int rc = WaitForSchedule(); rc != kTransitionOk) return rc;
    target_.Present();
    unpresented_ = false;
    // nextFrame_ becomes the first frame boundary strictly after the schedule. Example: with a
    // frame of 16667 ns and a schedule of 40000 ns, 40000 / 16667 = 2, so the next frame is 3 ×
    // 16667 = 50001 ns.
    nextFrame_ = (scheduled_ / frame_ + 1) * frame_;
    return kTransitionOk;
}

int TransitionRun::Finish() {
    // The flush must come before the last present, or the marked units would never reach the
    // target.
    if (int rc = FlushBatch(); rc != kTransitionOk) return rc;
    if (int rc = WaitForSchedule(); rc != kTransitionOk) return rc;
    if (unpresented_) target_.Present();
    unpresented_ = false;
    return kTransitionOk;
}

}  // namespace transitions
