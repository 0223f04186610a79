/*
 * Applies a random image choice to a button, replacing its source, rolled and active pictures
 * together, or leaving all three unchanged.
 */
#include "runtime/objects/random_image.h"

#include "runtime/drawing/random_image.h"
#include "runtime/objects/vbutton.h"

void PickRandomImage(CVButton& button, const std::string& mediaFolder) {
    const std::optional<RandomImageChoice> choice = ChooseRandomImage(button.source_, mediaFolder);
    if (!choice) return;
    button.source_ = choice->source;
    button.rollImage_ = choice->roll;
    button.activeImage_ = choice->active;
}
