#pragma once

// Where a transition's blocks go: the view supplies one over its window, tests one that records
// every copy. The engine calls CopyBlock for every block in the pattern's order, Present whenever
// the revealed part should be shown, and PollAbort once after every step (and while it waits).

#include <algorithm>

#include "platform/gdi/bitmap.h"

namespace transitions {

class TransitionTarget {
public:
    virtual ~TransitionTarget() = default;

    // Copies width × height pixels of source at (srcX, srcY) to (dstX, dstY). The engine keeps
    // blocks inside the transition's region; parts outside the source picture or the target are the
    // target's to clip, and such a copy still succeeds. False only when the target cannot be drawn
    // on any more (its window is gone); the transition then ends.
    virtual bool CopyBlock(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width,
                           int height) = 0;
    // A row or column of blocks at once: the width × height rectangle cut into blocks of
    // blockWidth × blockHeight from its top left corner (the last ones cut to the rectangle),
    // copied in order. The engine hands whole runs of cells here so that a target can copy them
    // in one go; by default each block goes to CopyBlock, and the first refusal ends the run.
    virtual bool CopyBlocks(const gdi::Bitmap& source, int srcX, int srcY, int dstX, int dstY, int width,
                            int height, int blockWidth, int blockHeight) {
        for (int y = 0; y < height; y += blockHeight) {
            const int h = std::min(blockHeight, height - y);
            for (int x = 0; x < width; x += blockWidth) {
                if (!CopyBlock(source, srcX + x, srcY + y, dstX + x, dstY + y,
                               std::min(blockWidth, width - x), h))
                    return false;
            }
        }
        return true;
    }
    // True when nothing can see the target between presents (PollAbort never reports a press nor
    // lets anything else run) and copies from source cannot overlap one another's source, so that
    // the engine may make the copies between two presents in any order. By default false: every
    // block arrives in the pattern's order.
    virtual bool Unwatched(const gdi::Bitmap& /*source*/) const { return false; }
    // Shows what has been copied so far.
    virtual void Present() = 0;
    // True when a key or mouse-button press asks the transition to end.
    virtual bool PollAbort() = 0;
};

}  // namespace transitions
