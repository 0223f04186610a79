#pragma once

#include <cstdint>

// Button states, which decide the picture, the tint and the text colour a button is drawn with.
inline constexpr int32_t kStateActive = 0;      // pressed, or a STATE button that is on
inline constexpr int32_t kStateRolledOver = 1;  // the pointer is over it
inline constexpr int32_t kStateInactive = 2;    // declared, not yet shown: not drawn, ignores the mouse
inline constexpr int32_t kStateNormal = 3;
