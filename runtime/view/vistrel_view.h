#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/device_context.h"
#include "platform/gdi/surface.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/view/qcursor_pointer.h"

class CVButton;
class CVistrelDoc;
namespace layout {
class LayoutPalette;
}

// The view's commands besides the deferred action.
inline constexpr int kCommandWriteTokens = 32771;  // Ctrl+F12: Debug.txt in the program's folder
inline constexpr int kCommandSelectAll = 32772;    // Ctrl+A: everything selected for layout

// The presentation's view: a widget over a gdi::Surface front buffer, which everything the
// presentation draws goes into and which a paint only copies to the screen. It owns the
// interpreter, turns mouse, keyboard, timers and commands into the interpreter's entries, and shows
// the runtime's dialogs.
//
// Painting: a Qt paint never erases and never draws the scene: it copies the front buffer. The
// presentation's own paint requests (Invalidate, a double click) recompose the scene from the
// display list, or are dropped once when skip-next-paint is set.
//
// A script error out of any interpreter entry ends the presentation: the end handler gets
// kExitScriptError (by default the application's event loop ends with it).
class CVistrelView : public QWidget, public ViewPort {
    Q_OBJECT
public:
    // REQUIRES: doc outlives the view and is not yet loaded (the interpreter becomes the host of
    // every object the load creates).
    explicit CVistrelView(CVistrelDoc& doc, QWidget* parent = nullptr,
                          transitions::TransitionClock& clock = transitions::SteadyTransitionClock());
    ~CVistrelView() override;

    Interpreter& Presentation() { return interpreter_; }
    // The layout edit mode over the display list (Ctrl and Shift clicks, Ctrl+A, the palette).
    layout::LayoutMode& Layout() { return layout_; }
    // Where the program ends to: exit code. The default ends the application's event loop.
    void SetEndHandler(std::function<void(int)> handler) { endHandler_ = std::move(handler); }
    // The exit dialog's answer in place of the dialog (tests, headless runs); empty: the dialog.
    void SetExitConfirmation(std::function<bool()> confirm) { confirmExit_ = std::move(confirm); }
    // The colour depth that the check reads in place of the screen's (tests).
    void SetColourDepth(std::optional<int> depth) { colourDepth_ = depth; }

    // After the document has loaded: the colour-depth check, then the presentation's start and its
    // run loop.
    void BeginPresentation();
    // The window is closing (the system's close or a confirmed exit): nothing more runs.
    void NoteClosing() { closeRequested_ = true; }
    bool CloseRequested() const { return closeRequested_; }

    // The view's paint routine at once: the scene recomposed and copied to the view (double
    // click, and the end of a drag).
    void Redraw();
    // The view's commands: 1345, 32771, 32772; others are ignored (Escape's 32768 among them).
    void OnCommand(int command);
    bool PollTimerActive() const { return pollTimer_.isActive(); }
    gdi::Surface& FrontSurface() { return surface_; }

    // --- ViewPort ---
    gdi::RECT ClientArea() const override;
    gdi::POINT ClientOrigin() const override;
    gdi::DC& ClientDC() override { return *dc_; }
    void ShowScene(const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                   int32_t timing) override;
    void Invalidate(const gdi::RECT& area) override;
    void StartPollTimer() override;
    void StopPollTimer() override;
    void SetSkipNextPaint(bool skip) override { skipNextPaint_ = skip; }
    void SendCommand(int command) override { OnCommand(command); }
    bool ConfirmExit() override;
    void RequestClose() override;
    void PlayClickSound(const std::string& path) override;
    void SetWaitCursor(bool on) override;
    PointerControl* Pointer() override;
    bool KeepResponsive() override;
    void ScheduleResume() override;
    // Media windows belong to the view, and the media layer posts its completion notices to it.
    QWidget* Widget() override { return this; }

protected:
    // Takes the media layer's completion notices (the stand-in for MM_MCINOTIFY).
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs an interpreter entry; a script error ends the presentation.
    template <class F>
    void Guarded(F entry);
    void End(int code);
    void OnPaintRequest();
    void LeftButtonDown(Qt::KeyboardModifiers keys, gdi::POINT point);
    void RightButtonDown(gdi::POINT point);
    // Offers the point to the display list from the last entry down; the button a DoDrag takes,
    // if any.
    void ClickScene(gdi::POINT point);
    void ShowInformationBox();
    void WriteDebugListing();
    void SelectAll();
    // The palette comes up once anything is selected for layout.
    void ShowPalette();
    // The trackers of the selection over a copy of the last composed scene.
    void ShowSelection();
    void UpdateCursor();
    void UpdateScreenOrigin();

    CVistrelDoc& doc_;
    gdi::Surface surface_{1, 1};
    gdi::DCPtr dc_;
    Interpreter interpreter_;
    QTimer pollTimer_;
    QCursorPointer pointer_;
    layout::LayoutMode layout_;
    std::unique_ptr<layout::LayoutPalette> palette_;
    std::function<void(int)> endHandler_;
    std::function<bool()> confirmExit_;
    std::optional<int> colourDepth_;

    bool skipNextPaint_ = false;
    bool paintPending_ = false;
    bool closeRequested_ = false;
    bool ended_ = false;
    int trackerHit_ = -1;
    // The DoDrag button following the pointer, and the pointer's last place; the freehand pen.
    CVButton* dragged_ = nullptr;
    gdi::POINT lastPoint_;
    bool penDown_ = false;
    bool pointerNoted_ = false;  // the missing pointer has been reported once
};
