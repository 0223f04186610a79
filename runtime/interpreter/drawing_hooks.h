#pragma once

#include <functional>
#include <string>

class CVButton;
namespace gdi {
class DC;
}

// What the interpreter asks of the drawing of objects when it shows one at once (commands and
// actions with an EFFECT, DoImage actions, DoRandomImage). An empty hook calls the objects' own
// PickRandomImage and DrawWithEffect; tests set hooks that record instead.
struct DrawingHooks {
    // Picks DoRandomImage's picture among the numbered files of the media folder.
    std::function<void(CVButton& button, const std::string& mediaFolder)> pickRandomImage;
    // Draws the button on dc, revealed with its EFFECT transition when effect is set.
    std::function<void(CVButton& button, gdi::DC& dc, bool effect)> drawWithEffect;
};
