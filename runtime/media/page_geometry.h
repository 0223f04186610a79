#pragma once

#include "platform/gdi/gdi_types.h"

// Where the page viewer stands on the screen and where the picture lies in it. A picture larger
// than the screen on either axis pans with the pointer, inside limits that keep the screen covered.
class PageGeometry {
public:
    PageGeometry(int screenWidth, int screenHeight, int pictureWidth, int pictureHeight);

    // The viewer window in screen coordinates: the smaller of screen and picture on each axis,
    // centred where it is smaller than the screen.
    const gdi::RECT& Window() const { return window_; }
    bool Pans() const { return pans_; }
    // Where the picture's top-left corner is drawn in the window.
    gdi::POINT Offset() const { return offset_; }
    // Moves the picture by (dx, dy) within the limits; true when the offset changed.
    bool Pan(int dx, int dy);
    // True when a screen point lies within 5 pixels of a screen edge: the pointer goes back to the
    // window's centre there, so that it can keep moving the picture.
    bool NearScreenEdge(gdi::POINT screenPoint) const;
    gdi::POINT WindowCentre() const;

private:
    void Limit();

    int screenWidth_;
    int screenHeight_;
    int pictureWidth_;
    int pictureHeight_;
    gdi::RECT window_;
    bool pans_;
    gdi::POINT offset_{0, 0};
};
