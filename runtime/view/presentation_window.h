#pragma once

#include <QWidget>

#include "runtime/document/base_frame_placement.h"
#include "runtime/view/frame_erase.h"

class CVistrelDoc;
class CVistrelView;

// The runtime's main window: a frameless top-level window that the base frame sizes while the
// document loads, holding the view of the presentation. Files dropped on it start a new runtime.
class PresentationWindow : public QWidget, public WindowPlacer {
    Q_OBJECT
public:
    // REQUIRES: doc outlives the window and is not yet loaded.
    explicit PresentationWindow(CVistrelDoc& doc);

    gdi::SIZE ScreenSize() const override;
    gdi::SIZE DesktopSize() const override;
    void Place(const BaseFramePlacement& placement) override;

    CVistrelView* View() const { return view_; }
    bool Blackout() const { return blackout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CVistrelView* view_;
    bool blackout_ = false;
    // Set when blackout is placed: the next paint fills black whatever the erase count says.
    bool fillPending_ = false;
    FrameErase erase_;
};
