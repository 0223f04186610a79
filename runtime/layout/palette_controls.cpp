/*
 * Holds the palette's control table and maps a control id to the LayoutMode call it stands for,
 * returning what the view must do next. The table's order is the row order the palette window lays
 * out. RunPaletteCommand is the single place an id becomes an action, so an id in the table does
 * nothing until a case here handles it.
 */
#include "runtime/layout/palette_controls.h"

#include "platform/message/message_display.h"
#include "runtime/layout/layout_mode.h"

namespace layout {

// Ids 1029, 1030 and 1034 belong to the last three rows, so the step buttons' ids skip 1029 and
// 1030; the fourth field is true for the eight move, extend and shrink buttons.
const std::array<PaletteControl, 22> kPaletteControls = {{
    {1013, "U:<Up~", "Align controls up", false},
    {1014, "U:<Left~", "Align controls left", false},
    {1015, "U:<Right~", "Align controls right", false},
    {1016, "U:<Down~", "Align controls down", false},
    {1017, "U:<SameS~", "Equal size", false},
    {1018, "U:<SameH~", "Equal height", false},
    {1019, "U:<SameW~", "Equal width", false},
    {1020, "U:<CenterH~", "Center horizontally", false},
    {1021, "U:<CenterV~", "Center vertically", false},
    {1022, "U:<DistH~", "Space horizontally", false},
    {1023, "U:<DistV~", "Space vertically", false},
    {1024, "T:SU1~D:<MoveUpP~U:<MoveUp~L:2~", "Move up", true},
    {1025, "T:SU1~U:<MoveRight~L:2~", "Move right", true},
    {1026, "T:SU1~U:<MoveLeft~L:2~", "Move left", true},
    {1027, "T:SU1~U:<MoveDown~L:2~", "Move down", true},
    {1028, "T:SU1~U:<ExtendV~L:2~", "Extend vertically", true},
    {1031, "T:SU1~U:<ShrinkV~L:2~", "Shrink vertically", true},
    {1032, "T:SU1~U:<ExtendH~L:2~", "Extend horizontally", true},
    {1033, "T:SU1~U:<ShrinkH~L:2~", "Shrink horizontally", true},
    {kIdDisplayObjects, "", "Display objects", false},
    {kIdMakePermanent, "U:<Update~", "Make changes permanent", false},
    {kIdRevert, "U:<Revert~", "Revert", false},
}};

PaletteOutcome RunPaletteCommand(LayoutMode& mode, int id) {
    // Every LayoutKind command asks only for a redraw, so the cases share this helper.
    auto command = [&mode](LayoutKind kind) {
        mode.Command(kind);
        return PaletteOutcome::Redraw;
    };
    switch (id) {
    // The up and down buttons map to the top and bottom edges: 1013 aligns tops, 1016 bottoms.
    case 1013: return command(LayoutKind::AlignTop);
    case 1014: return command(LayoutKind::AlignLeft);
    case 1015: return command(LayoutKind::AlignRight);
    case 1016: return command(LayoutKind::AlignBottom);
    case 1017: return command(LayoutKind::EqualSize);
    case 1018: return command(LayoutKind::EqualHeight);
    case 1019: return command(LayoutKind::EqualWidth);
    case 1020: return command(LayoutKind::CentreHorizontally);
    case 1021: return command(LayoutKind::CentreVertically);
    // Distribute takes no LayoutKind, so these two call it directly but still ask for a redraw.
    case 1022: mode.Distribute(true); return PaletteOutcome::Redraw;
    case 1023: mode.Distribute(false); return PaletteOutcome::Redraw;
    case 1024: return command(LayoutKind::MoveUp);
    case 1025: return command(LayoutKind::MoveRight);
    case 1026: return command(LayoutKind::MoveLeft);
    case 1027: return command(LayoutKind::MoveDown);
    case 1028: return command(LayoutKind::ExtendVertically);
    case 1031: return command(LayoutKind::ShrinkVertically);
    case 1032: return command(LayoutKind::ExtendHorizontally);
    case 1033: return command(LayoutKind::ShrinkHorizontally);
    // Returns None whether or not the write succeeded, so the view neither redraws nor repaints;
    // only a failure produces a message.
    case kIdMakePermanent: {
        const PermanentResult result = mode.MakePermanent();
        if (!result.written) ShowMessage("Layout", result.message);
        return PaletteOutcome::None;
    }
    // Revert can change every entry's position, size and text, so the whole view is repainted
    // rather than redrawn.
    case kIdRevert: mode.Revert(); return PaletteOutcome::RepaintAll;
    // The check box's id 1029 also lands here; its effect comes through its toggled signal
    // instead.
    default: return PaletteOutcome::None;
    }
}

}  // namespace layout
