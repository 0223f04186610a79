#pragma once

#include <functional>
#include <string>

class CVButton;
namespace gdi {
class DC;
}

// What the interpreter asks of the drawing of objects when it shows one at once (commands and
// actions with an EFFECT, DoImage actions, DoRandomImage). The drawing room provides both; an empty
// hook leaves SOURCE as it is, or draws the button with its plain Draw.
struct DrawingHooks {
    // Picks DoRandomImage's picture among the numbered files of the media folder.
    std::function<void(CVButton& button, const std::string& mediaFolder)> pickRandomImage;
    // Draws the button on dc, revealed with its EFFECT transition when effect is set.
    std::function<void(CVButton& button, gdi::DC& dc, bool effect)> drawWithEffect;
};
