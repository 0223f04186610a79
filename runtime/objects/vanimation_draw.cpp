/*
 * Draws a stopped animation's captured last frame at its displayed corner.
 */
#include "runtime/objects/vanimation.h"

void CVAnimation::Draw(gdi::DC& dc) {
    if (!captured_ || !stay_ || lastFrame_.IsEmpty()) return;
    const gdi::RECT at = DisplayedRect().rect;
    lastFrame_.Draw(dc, 0, 0, -1, -1, at.left, at.top, true);
}
