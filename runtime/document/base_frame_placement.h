#pragma once

#include "platform/gdi/gdi_types.h"

// Where the presentation window and its view go once the frame named "base" has been read.
struct BaseFramePlacement {
    gdi::RECT window;  // the main window, in screen coordinates
    gdi::RECT view;    // the view, in the main window's coordinates
    bool blackout;     // the main window covers the desktop and is painted black around the view
};

// The window geometry of a base frame. With centring, each axis whose extent is smaller than the
// screen's is moved to the middle (the division truncating); this changes the frame's own
// rectangle, so frame is updated. Without blackout the window takes the rectangle and the view
// fills it; with blackout the window takes the whole desktop and the view takes the rectangle.
BaseFramePlacement PlaceBaseFrame(gdi::RECT& frame, bool centring, bool blackout, gdi::SIZE screen,
                                  gdi::SIZE desktop);

// What the document asks of the presentation window while it loads. The window installs itself;
// without one (headless checks and tests) the frame is placed for a screen of zero size, which
// leaves it where the script put it.
class WindowPlacer {
public:
    virtual ~WindowPlacer() = default;
    virtual gdi::SIZE ScreenSize() const = 0;
    // The client size of the desktop, which a blackout window covers.
    virtual gdi::SIZE DesktopSize() const = 0;
    virtual void Place(const BaseFramePlacement& placement) = 0;
};
