#pragma once

#include <array>

namespace layout {

class LayoutMode;

// Control ids of the Layout palette (dialog 255) and of the button-text editor (dialog 261).
inline constexpr int kLayoutPaletteDialog = 255;
inline constexpr int kButtonTextDialog = 261;
inline constexpr int kIdDisplayObjects = 1029;
inline constexpr int kIdMakePermanent = 1030;
inline constexpr int kIdRevert = 1034;
inline constexpr int kIdButtonTextEdit = 1030;

// One control of the palette: its id, bitmap-button caption (empty for the check box), tool
// tip, and whether it acts on the repeated notification of a held button instead of a click.
struct PaletteControl {
    int id;
    const char* caption;
    const char* toolTip;
    bool repeats;
};

// The 22 controls, top to bottom.
extern const std::array<PaletteControl, 22> kPaletteControls;

// What a palette command asks the view to do afterwards.
enum class PaletteOutcome { None, Redraw, RepaintAll };

// Runs the command of a palette button (not the check box) on the layout; unknown ids do nothing.
// "Make changes permanent" reports a failed write through the message display.
PaletteOutcome RunPaletteCommand(LayoutMode& mode, int id);

}  // namespace layout
