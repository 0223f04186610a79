#pragma once

#include <cstdint>
#include <optional>

#include "runtime/objects/vrect.h"
#include "script/token_kind.h"

// A scene (SCENE): its command list is found in the DO section by its name; its frame index is
// that of the enclosing frame.
class CVScene : public CVRect {
public:
    // Killing a scene clears its frame: every object of that frame leaves the display list.
    std::optional<gdi::RECT> Hide() override;

    int32_t effect_ = Kind::None;
};
