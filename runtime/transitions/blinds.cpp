// Blinds: the region is cut into bands of one cell, and every band fills one line at a time, all
// bands together. One step per band and line.
#include <numeric>

#include "runtime/transitions/transition_run.h"

namespace transitions {

namespace {

int HorizontalBlinds(TransitionRun& run) {
    const int step = run.Record().step;
    // Lines span the region's width and start at a band's top plus multiples of the step.
    run.BatchSamePlaceCopies(run.Width(), std::gcd(run.CellHeight(), step));
    run.blockHeight = step;
    for (int i = 0; i < run.CellHeight(); i += step) {
        for (int j = 0; j < run.Rows(); ++j) {
            const int y = j * run.CellHeight() + i;
            if (int rc = run.CopyBlockRow(0, y, 0, y, run.Columns())) return rc;
            if (int rc = run.TransitionStep()) return rc;
        }
    }
    return kTransitionOk;
}

int VerticalBlinds(TransitionRun& run) {
    const int step = run.Record().step;
    run.BatchSamePlaceCopies(std::gcd(run.CellWidth(), step), run.Height());
    run.blockWidth = step;
    for (int i = 0; i < run.CellWidth(); i += step) {
        for (int j = 0; j < run.Columns(); ++j) {
            const int x = j * run.CellWidth() + i;
            if (int rc = run.CopyBlockColumn(x, 0, x, 0, run.Rows())) return rc;
            if (int rc = run.TransitionStep()) return rc;
        }
    }
    return kTransitionOk;
}

}  // namespace

int RunBlinds(TransitionRun& run) {
    switch (run.Record().direction) {
    case kBlindsHorizontal: return HorizontalBlinds(run);
    case kBlindsVertical: return VerticalBlinds(run);
    }
    return kErrBadDirection;
}

}  // namespace transitions
