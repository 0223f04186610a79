// Iris: opening, a cross from the centre widens until the corners show; closing, squares grow in
// from the four corners until the middle cross shows. Cells outside the grid (thin grids reach
// them) copy nothing.
#include "runtime/transitions/transition_run.h"

namespace transitions {

namespace {

// Every step copies four rows of cells and four columns mirrored about the middle, each as one
// run: (0 .. a, b), (columns - 1 - a .. columns - 1, b) and the same on row rows - 1 - b; columns
// the same way. Within a step the order of the cells does not change the picture.
int IrisOpen(TransitionRun& run) {
    const int cols = run.Columns(), rows = run.Rows();
    int i = rows / 2, j = cols / 2;
    while (i >= 0 || j >= 0) {
        if (i >= 0 && j >= 0) {
            for (const int r : {i, rows - 1 - i}) {
                if (int rc = run.CopyCellRow(0, r, j + 1)) return rc;
                if (int rc = run.CopyCellRow(cols - 1 - j, r, j + 1)) return rc;
            }
        }
        if (j >= 0) {
            for (const int c : {j, cols - 1 - j}) {
                if (int rc = run.CopyCellColumn(c, 0, i + 1)) return rc;
                if (int rc = run.CopyCellColumn(c, rows - 1 - i, i + 1)) return rc;
            }
        }
        --i;
        if (int rc = run.TransitionStep()) return rc;
        --j;
    }
    return kTransitionOk;
}

int IrisClose(TransitionRun& run) {
    const int cols = run.Columns(), rows = run.Rows();
    int i = rows - 1, j = cols - 1, k = 0;
    while (k <= i || k <= j) {
        for (const int c : {k, j}) {
            if (int rc = run.CopyCellColumn(c, 0, k)) return rc;
            if (int rc = run.CopyCellColumn(c, rows - k, k)) return rc;
        }
        for (const int r : {k, i}) {
            if (int rc = run.CopyCellRow(0, r, k + 1)) return rc;
            if (int rc = run.CopyCellRow(cols - 1 - k, r, k + 1)) return rc;
        }
        --i;
        if (int rc = run.TransitionStep()) return rc;
        --j;
        ++k;
    }
    return kTransitionOk;
}

}  // namespace

int RunIris(TransitionRun& run) {
    run.BatchSamePlaceCopies(run.CellWidth(), run.CellHeight());
    switch (run.Record().direction) {
    case kIrisOpen: return IrisOpen(run);
    case kIrisClose: return IrisClose(run);
    }
    return kErrBadDirection;
}

}  // namespace transitions
