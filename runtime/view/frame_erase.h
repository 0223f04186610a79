#pragma once

// How the main window answers its background-erase requests (each paint of the window is one).
// The system never erases it. With blackout it fills its client area black, but only from its
// third request on: the earlier ones arrive while the window is being shown and placed, and are
// answered without drawing.
class FrameErase {
public:
    // Counts one request; true when the window is to fill itself black.
    bool Request(bool blackout) {
        // The count stops at the threshold: a long show never overflows it.
        if (requests_ < kFirstFilling) ++requests_;
        return blackout && requests_ >= kFirstFilling;
    }

private:
    static constexpr int kFirstFilling = 3;
    int requests_ = 0;
};
