/*
 * Builds the floating Layout tool window from the control table, one control per row, and forwards
 * each button to RunPaletteCommand on the shared LayoutMode. The outcome goes to the after
 * callback as an int, so the view can redraw or repaint. The check box writes the mode's
 * outlinesOnly flag directly, and showEvent copies the flag back each time the window appears, so
 * the two stay in step whatever changed the flag meanwhile.
 */
#include "runtime/layout/layout_palette.h"

#include <QCheckBox>

#include "medialib/buttons/bmp_btn.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/layout/palette_controls.h"

namespace layout {

namespace {

// The template: 25 × 194 dialog units, the controls in one column of 8-unit rows.
constexpr int kWidthUnits = 25;
constexpr int kHeightUnits = 194;
constexpr int kRowUnits = 8;
constexpr int kTopUnits = 4;

QRect ToQRect(const gdi::RECT& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

LayoutPalette::LayoutPalette(LayoutMode& mode, std::function<void(int)> after, QWidget* parent)
    : QDialog(parent, Qt::Tool), mode_(mode), after_(std::move(after)) {
    setWindowTitle("Layout");
    SetControlId(this, kLayoutPaletteDialog);
    setFixedSize(ToQRect(DialogUnitsToPixels(0, 0, kWidthUnits, kHeightUnits)).size());
    int row = 0;
    for (const PaletteControl& control : kPaletteControls) {
        // Row n sits at 4 + 8n units, 2 units in and 21 wide, and is 7 units tall, which leaves
        // one unit between rows; the last of the 22 rows starts at 172 and ends at 179, inside the
        // 194-unit height.
        const QRect place =
            ToQRect(DialogUnitsToPixels(2, kTopUnits + row * kRowUnits, kWidthUnits - 4, kRowUnits - 1));
        ++row;
        QWidget* widget = nullptr;
        if (control.id == kIdDisplayObjects) {
            displayObjects_ = new QCheckBox(this);
            connect(displayObjects_, &QCheckBox::toggled, this,
                    [this](bool checked) { mode_.outlinesOnly = !checked; });
            widget = displayObjects_;
        } else {
            auto* button = new CBmpBtn(this, control.id, control.caption);
            const int id = control.id;
            if (control.repeats) {
                // Held down, the button repeats its step through the notification.
                connect(button, &CBmpBtn::command, this, [this](int from, int code) {
                    if (code == CBmpBtn::kHoverCode) Run(from);
                });
            } else {
                connect(button, &QPushButton::clicked, this, [this, id] { Run(id); });
            }
            widget = button;
        }
        SetControlId(widget, control.id);
        widget->setToolTip(control.toolTip);
        widget->setGeometry(place);
    }
}

void LayoutPalette::showEvent(QShowEvent* event) {
    // If this changes the box, toggled fires and stores the same inverse back, so the sync never
    // alters the flag.
    displayObjects_->setChecked(!mode_.outlinesOnly);
    QDialog::showEvent(event);
}

void LayoutPalette::Run(int id) {
    const PaletteOutcome outcome = RunPaletteCommand(mode_, id);
    // The outcome is passed as its integer value; without a callback the command still runs.
    if (after_) after_(static_cast<int>(outcome));
}

}  // namespace layout
