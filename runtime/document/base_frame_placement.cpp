/*
 * Computes where the window and the view go for a base frame.
 */
#include "runtime/document/base_frame_placement.h"

BaseFramePlacement PlaceBaseFrame(gdi::RECT& frame, bool centring, bool blackout, gdi::SIZE screen,
                                  gdi::SIZE desktop) {
    if (centring) {
        const int32_t width = frame.Width();
        const int32_t height = frame.Height();
        if (width < screen.cx) {
            // With a screen 800 wide and a frame 641 wide, dx is 79, so left 0 becomes 79; a
            // zero-size screen moves nothing.
            const int32_t dx = (screen.cx - width) / 2;
            frame.left += dx;
            frame.right += dx;
        }
        if (height < screen.cy) {
            const int32_t dy = (screen.cy - height) / 2;
            frame.top += dy;
            frame.bottom += dy;
        }
    }
    if (!blackout) return {frame, gdi::RECT{0, 0, frame.Width(), frame.Height()}, false};
    return {gdi::RECT{0, 0, desktop.cx, desktop.cy}, frame, true};
}
