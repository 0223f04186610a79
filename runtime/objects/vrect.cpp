/*
 * Gives the base object its do-nothing operations and the size and position arithmetic that every
 * object class builds on.
 */
#include "runtime/objects/vrect.h"

void CVRect::Draw(gdi::DC&) {}
bool CVRect::MouseMove(gdi::POINT) { return false; }
void CVRect::SetSource(const std::string&) {}
bool CVRect::MouseDown(gdi::POINT) { return false; }
void CVRect::SelectForLayout() {}
bool CVRect::ToggleSelect(gdi::POINT) { return false; }
void CVRect::DrawTracker(gdi::DC&) {}
void CVRect::Show() {}
bool CVRect::Stop() { return true; }
bool CVRect::FinishWait() { return false; }
std::optional<gdi::RECT> CVRect::Hide() { return std::nullopt; }
void CVRect::Preload() {}

// Example: left 10 and width 50 give right 60, which is exclusive.
void CVRect::SetSize(int32_t width, int32_t height) {
    rect_.right = rect_.left + width;
    rect_.bottom = rect_.top + height;
}

void CVRect::MoveTo(int32_t x, int32_t y) {
    // Right -1 marks the natural media size; keeping the width would overwrite that mark, so only
    // the corner moves.
    if (rect_.right == -1) {
        rect_.left = x;
        rect_.top = y;
        return;
    }
    const int32_t width = rect_.Width();
    const int32_t height = rect_.Height();
    rect_ = {x, y, x + width, y + height};
}
