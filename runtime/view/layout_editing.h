#pragma once

#include "platform/gdi/gdi_types.h"

class CVButton;

// The layout edit mode as the view's mouse and keyboard handling reaches it: the resize tracker of
// the layout focus, the selection and the button-text editor. The layout editor implements it;
// without one (a view given none) Shift and Ctrl clicks and Ctrl+A do nothing and a right click
// always opens the information box.
class LayoutEditing {
public:
    virtual ~LayoutEditing() = default;

    // The tracker's hit code at the point: -1 none (or no layout focus), 0..7 a handle, 8 the middle.
    virtual int TrackerHit(gdi::POINT point) = 0;
    // Resizes the layout focus from the handle hit.
    virtual void Resize(int hit, gdi::POINT point) = 0;
    // Toggles the selection of the button at the point.
    virtual void ToggleSelection(gdi::POINT point) = 0;
    // Clears the selection; true when anything was selected.
    virtual bool ClearSelection() = 0;
    // Drags the selected objects, starting at the point.
    virtual void DragSelection(gdi::POINT point) = 0;
    // Every display-list entry has been offered SelectForLayout: draw the selection trackers.
    virtual void DrawTrackers() = 0;
    // Opens the editor of the button's TEXT.
    virtual void EditButtonText(CVButton& button) = 0;
};
