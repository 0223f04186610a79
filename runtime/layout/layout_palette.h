#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;

namespace layout {

class LayoutMode;

// The floating "Layout" tool window (dialog 255): the palette's bitmap buttons and the
// "Display objects" check box, each calling the layout mode. Closing only hides it.
class LayoutPalette : public QDialog {
    Q_OBJECT

public:
    // after is called with the outcome of every command: the view redraws (Redraw) or repaints
    // everything (RepaintAll). REQUIRES: mode outlives the palette.
    LayoutPalette(LayoutMode& mode, std::function<void(int outcome)> after, QWidget* parent = nullptr);

    QCheckBox* DisplayObjects() const { return displayObjects_; }

protected:
    // The check box shows the inverse of outlines-only whenever the palette opens.
    void showEvent(QShowEvent* event) override;

private:
    void Run(int id);

    LayoutMode& mode_;
    std::function<void(int)> after_;
    QCheckBox* displayObjects_ = nullptr;
};

}  // namespace layout
