#pragma once

#include "runtime/objects/object_host.h"

// The real pointer, moved through QCursor. Wayland lets no program move the pointer: there
// PointerAvailable is false and the view offers no pointer, so a glide is skipped.
class QCursorPointer final : public PointerControl {
public:
    gdi::POINT Position() override;
    void MoveTo(gdi::POINT screenPoint) override;

    static bool PointerAvailable();
};
