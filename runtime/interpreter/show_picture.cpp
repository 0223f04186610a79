/*
 * Puts a picture on the screen DC, either copied whole at the origin or revealed by a transition.
 * The area is first clipped to the picture's bounds, and the transition shows that region at its
 * own position, with the given timing and input filter, through a DC target. A null picture draws
 * nothing.
 */
#include "runtime/interpreter/show_picture.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "runtime/transitions/dc_transition_target.h"
#include "runtime/transitions/start_transition.h"
#include "script/token_kind.h"

void ShowPicture(gdi::DC& screen, const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                 int32_t timing, transitions::TransitionInputFilter* filter) {
    if (!picture) return;
    const int width = picture->Width();
    const int height = picture->Height();
    // The transition reveals only what lies on the picture.
    const gdi::RECT region{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width),
                           std::min(area.bottom, height)};
    // An area outside the picture falls back to a plain copy, e.g. an area starting at x 700 on a
    // picture 640 wide clips to an empty region.
    if (effect == Kind::None || region.IsEmpty()) {
        gdi::DCPtr source = gdi::CreateCompatibleDC(nullptr);
        source->SelectBitmap(picture);
        gdi::BitBlt(screen, 0, 0, width, height, source.get(), 0, 0, gdi::SRCCOPY);
        return;
    }
    transitions::DCTransitionTarget target(screen, filter);
    transitions::StartTransition(target, picture, effect, region.left, region.top, region.left, region.top,
                                 region.Width(), region.Height(), timing);
}
