/*
 * Clears a scene's frame from the display when the scene is hidden.
 */
#include "runtime/objects/vscene.h"

#include "runtime/objects/object_host.h"

std::optional<gdi::RECT> CVScene::Hide() {
    if (host_) host_->ClearFrame(frameIndex_);
    return std::nullopt;
}
