// Wipe: one step reveals a whole column or row of blocks, moving from one edge to the other.
#include "runtime/transitions/transition_run.h"

namespace transitions {

namespace {

int RevealColumn(TransitionRun& run, int c) {
    if (int rc = run.CopyCellColumn(c, 0, run.Rows())) return rc;
    return run.TransitionStep();
}

int RevealRow(TransitionRun& run, int r) {
    if (int rc = run.CopyCellRow(0, r, run.Columns())) return rc;
    return run.TransitionStep();
}

}  // namespace

int RunWipe(TransitionRun& run) {
    // Every block spans the region from edge to edge, so one unit does across it.
    const bool columns =
        run.Record().direction == kDirectionLeft || run.Record().direction == kDirectionRight;
    run.BatchSamePlaceCopies(columns ? run.CellWidth() : run.Width(),
                             columns ? run.Height() : run.CellHeight());
    switch (run.Record().direction) {
    case kDirectionLeft:
        for (int c = run.Columns() - 1; c >= 0; --c)
            if (int rc = RevealColumn(run, c)) return rc;
        return kTransitionOk;
    case kDirectionRight:
        for (int c = 0; c < run.Columns(); ++c)
            if (int rc = RevealColumn(run, c)) return rc;
        return kTransitionOk;
    case kDirectionUp:
        for (int r = run.Rows() - 1; r >= 0; --r)
            if (int rc = RevealRow(run, r)) return rc;
        return kTransitionOk;
    case kDirectionDown:
        for (int r = 0; r < run.Rows(); ++r)
            if (int rc = RevealRow(run, r)) return rc;
        return kTransitionOk;
    }
    return kErrBadDirection;
}

}  // namespace transitions
