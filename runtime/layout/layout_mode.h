#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "runtime/layout/rect_tracker.h"

class CVistrelDoc;
class CVRect;
class CVButton;
namespace gdi {
class DC;
}

namespace layout {

// The commands of the Layout palette that act on the selection relative to the focus.
enum class LayoutKind {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    EqualWidth,
    EqualHeight,
    EqualSize,
    ExtendVertically,
    ShrinkVertically,
    ExtendHorizontally,
    ShrinkHorizontally,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    CentreHorizontally,
    CentreVertically,
};

// What "Make changes permanent" did: on failure the script file is as it was and message says why.
struct PermanentResult {
    bool written = false;
    std::string message;
};

// Layout edit mode over the objects on the display list of a running presentation: selection
// with its focus, the trackers, dragging the selection, resizing the focus, the palette's
// commands and the write-back into the script. Only buttons (and images and text boxes) can be
// selected. The view calls these from its mouse handling and redraws as each call says.
// REQUIRES: doc and displayList outlive the mode.
class LayoutMode {
public:
    LayoutMode(CVistrelDoc& doc, std::vector<CVRect*>& displayList) : doc_(doc), list_(displayList) {}

    // Clears every entry's selected flag and the focus; true when anything was selected.
    bool ClearSelection();
    int CountSelected() const;
    // The selected button the commands align to; null without one.
    CVButton* Focus() const { return focus_; }

    // Ctrl click: the topmost entry under the point flips its selected flag. True when an entry
    // took the click. Afterwards, with CountSelected() > 0 the palette is shown, and the view
    // calls DrawSelection.
    bool OnCtrlClick(gdi::POINT point);
    // Shift click: ClearSelection, then as a Ctrl click.
    bool OnShiftClick(gdi::POINT point);
    // Ctrl+A: every button on the display list is selected; the last becomes the focus.
    void SelectAll();

    // The trackers of every selected entry drawn onto dc (a copy of the last composite): a solid
    // border with 4-pixel handles, the focus hatched with 6-pixel handles. The focus's tracker
    // becomes the view's tracker.
    void DrawSelection(gdi::DC& dc);
    // The tracker of one entry, as DrawSelection draws it; nothing when it is not selected.
    void DrawTracker(gdi::DC& dc, CVRect& entry);
    // The view's tracker (the focus's, as last drawn).
    const RectTracker& Tracker() const { return tracker_; }

    // A plain left press: on a handle of the focus's tracker it starts resizing the focus; in the
    // displayed rectangle of a selected entry it starts dragging the selection. False when it
    // did neither (the view then clears the selection, as a plain click outside does).
    bool BeginDrag(gdi::POINT point);
    bool Dragging() const { return dragging_ || resizing_; }
    // A pointer move with only the left button down. Dragging moves every selected entry by the
    // movement since the last position; resizing moves the tracker's handle.
    void Drag(gdi::POINT point);
    // The release. After a resize that changed the tracker, the focus moves by the change of its
    // left and top, and when it has an explicit size its right and bottom follow the tracker;
    // the union of the old and new tracker rectangles is returned for repainting. After a drag
    // nothing is returned: the view redraws once.
    std::optional<gdi::RECT> EndDrag();
    // The cursor for the pointer at point over the focus's tracker.
    TrackerCursor CursorAt(gdi::POINT point) const;

    // Whether dragging shows only the trackers moving (the palette's "Display objects" unchecked).
    bool outlinesOnly = false;

    // A palette command over every selected entry, relative to the focus; the view redraws after.
    void Command(LayoutKind kind);
    // Equal gaps between three or more selected entries, the outer two staying in place.
    void Distribute(bool horizontal);
    // Writes every entry's position, size and text into the token list, then the script file.
    PermanentResult MakePermanent();
    // Reads every entry's position, size and text back from the token list; the view repaints.
    void Revert();
    // The button-text editor's live change: the new TEXT; returns the rectangle to repaint.
    gdi::RECT SetButtonText(CVButton& button, const std::string& text);
    // The button with TEXT under the point, for the right click that opens the text editor.
    CVButton* TextButtonAt(gdi::POINT point) const;

private:
    CVButton* AsButton(CVRect* entry) const;
    // The selected display-list entries from the last to the first, each object once.
    std::vector<CVRect*> SelectedEntries() const;
    // The hatched tracker around the focus where it is now. REQUIRES: a focus.
    RectTracker FocusTracker() const;
    // Flips the entry's selected flag; the focus follows as the selection rules say.
    void Toggle(CVButton& button);
    void CentreInFrame(CVRect& entry, bool horizontal);

    CVistrelDoc& doc_;
    std::vector<CVRect*>& list_;
    CVButton* focus_ = nullptr;
    RectTracker tracker_;
    bool dragging_ = false;
    bool resizing_ = false;
    gdi::POINT last_{};
};

}  // namespace layout
