/*
 * Shows the running presentation in a Qt widget and turns Qt input into calls on the interpreter
 * and the layout editor. The interpreter draws through dc_ into surface_, whose repaint handler
 * pushes each change to the screen at once; paintEvent copies the front buffer. A mouse move is
 * taken by the first of these that applies: a DoDrag button, the pen, a layout drag, then
 * roll-overs. Presses go to the layout selection, a button, or the sounds and animations. Each
 * entry into the interpreter passes through Guarded, which ends the run on an abandoned script and
 * ignores everything once ended_ is set.
 */
#include "runtime/view/vistrel_view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <filesystem>
#include <iostream>

#include "medialib/channel/mci_channel.h"
#include "medialib/images/path_util.h"
#include "platform/gdi/drawing_objects.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/shapes.h"
#include "platform/mci/mci_notify.h"
#include "platform/message/message_display.h"
#include "platform/shell/manual_files.h"
#include "platform/system/user_folder.h"
#include "runtime/document/script_error.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/show_picture.h"
#include "runtime/layout/button_text_editor.h"
#include "runtime/layout/layout_palette.h"
#include "runtime/objects/vbutton.h"
#include "runtime/transitions/transition_input_filter.h"
#include "runtime/view/colour_depth.h"
#include "runtime/view/exit_dialog.h"
#include "runtime/view/information_box.h"
#include "script/error_report.h"
#include "script/token_kind.h"

namespace {

constexpr gdi::COLORREF kPenRed = 0x0000FF;  // RGB 255, 0, 0

// Truncates toward zero: 12.7 becomes 12 and -0.5 becomes 0.
gdi::POINT ToPoint(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

// The left button and nothing else, the only key state that keeps a drag or the pen going.
bool OnlyLeftButton(const QMouseEvent& event) {
    return event.buttons() == Qt::LeftButton && event.modifiers() == Qt::NoModifier;
}

}  // namespace

// dc_ is created over surface_, so surface_ must be constructed before this initializer runs. The
// interpreter gets this view as its port, and the layout works on the document's display list.
CVistrelView::CVistrelView(CVistrelDoc& doc, QWidget* parent, transitions::TransitionClock& clock)
    : QWidget(parent),
      doc_(doc),
      dc_(gdi::CreateWindowDC(surface_)),
      interpreter_(doc, *this, nullptr, clock),
      layout_(doc, doc.run_.displayList) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // What the presentation draws shows at once: the front buffer is copied while the drawing goes
    // on, so a transition's steps are seen.
    surface_.SetRepaintHandler([this](const gdi::RECT& area) {
        if (isVisible()) repaint(area.left, area.top, area.Width(), area.Height());
    });
    // At a 1 ms interval the waited media are polled about as often as the loop allows, but only
    // between StartPollTimer and StopPollTimer or End.
    pollTimer_.setInterval(1);
    connect(&pollTimer_, &QTimer::timeout, this,
            [this] { Guarded([this] { interpreter_.PollWaitedMedia(); }); });
    // By default the end leaves the Qt event loop with the code as the exit status.
    endHandler_ = [](int code) { QCoreApplication::exit(code); };
}

CVistrelView::~CVistrelView() = default;

// Runs an interpreter entry only while the run has not ended. Only ScriptAbandoned is caught, and
// it ends the run with kExitScriptError; any other exception passes on to the caller.
template <class F>
void CVistrelView::Guarded(F entry) {
    if (ended_) return;
    try {
        entry();
    } catch (const ScriptAbandoned&) {
        // The error report has shown the error already.
        End(kExitScriptError);
    }
}

void CVistrelView::End(int code) {
    // ended_ is set before the handler runs, so anything the handler triggers finds Guarded
    // closed. closeRequested_ makes KeepResponsive tell any waiting loop to stop.
    ended_ = true;
    closeRequested_ = true;
    pollTimer_.stop();
    if (endHandler_) endHandler_(code);
}

void CVistrelView::BeginPresentation() {
    // A depth set with SetColourDepth wins; otherwise the screen's depth is used, or 32 when the
    // widget has no screen. Any warning is shown before the first scene.
    const int depth = colourDepth_.value_or(screen() ? screen()->depth() : 32);
    if (std::optional<std::string> warning = ColourDepthWarning(depth)) ShowMessage("Vistrel", *warning);
    // Both steps run in one Guarded call, so an abandon in the first skips the second.
    Guarded([this] {
        interpreter_.StartPresentation();
        interpreter_.ContinuePlayback();
    });
}

// --- ViewPort ---

gdi::RECT CVistrelView::ClientArea() const { return surface_.ClientRect(); }

gdi::POINT CVistrelView::ClientOrigin() const {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void CVistrelView::ShowScene(const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                             int32_t timing) {
    // A key or button press where the presentation takes input ends the transition.
    transitions::TransitionInputFilter filter(this);
    // The filter lives only for this call, so it watches input only while the transition runs.
    ShowPicture(*dc_, picture, effect, area, timing, &filter);
}

void CVistrelView::Invalidate(const gdi::RECT&) {
    // The whole scene is recomposed anyway; several requests before the loop's turn make one.
    if (paintPending_) return;
    paintPending_ = true;
    // The zero-delay timer fires after the current handler returns, and paintPending_ stays set
    // until then. For example, three Invalidate calls in one handler give a single Redraw.
    QTimer::singleShot(0, this, [this] { OnPaintRequest(); });
}

void CVistrelView::OnPaintRequest() {
    paintPending_ = false;
    // A set skipNextPaint_ swallows exactly one queued request and is cleared by it.
    if (skipNextPaint_) {
        skipNextPaint_ = false;
        return;
    }
    Redraw();
}

void CVistrelView::Redraw() {
    // Nothing is composed until the interpreter has a composite. The trackers are drawn after the
    // compose, so they lie over it.
    if (!interpreter_.Composite()) return;
    Guarded([this] { interpreter_.ComposeScene(Kind::None, ClientArea()); });
    if (layout_.CountSelected() > 0) ShowSelection();
}

void CVistrelView::ShowPalette() {
    // The palette is created on first use and then kept. Its callback redraws whatever int it
    // passes.
    if (!palette_) {
        palette_ = std::make_unique<layout::LayoutPalette>(
            layout_, [this](int) { Redraw(); }, this);
    }
    palette_->show();
}

// Copies the last composite to the screen unchanged, without recomposing, and draws the trackers
// over it. This is how outline-only drags move the outlines while the objects stay put.
void CVistrelView::ShowSelection() {
    const gdi::HBITMAP& composite = interpreter_.Composite();
    if (!composite) return;
    gdi::DCPtr source = gdi::CreateCompatibleDC(nullptr);
    source->SelectBitmap(composite);
    gdi::BitBlt(*dc_, 0, 0, composite->Width(), composite->Height(), source.get(), 0, 0, gdi::SRCCOPY);
    layout_.DrawSelection(*dc_);
}

void CVistrelView::StartPollTimer() { pollTimer_.start(); }

void CVistrelView::StopPollTimer() { pollTimer_.stop(); }

bool CVistrelView::ConfirmExit() {
    // A handler set through SetExitConfirmation replaces the modal ExitDialog; the tests set one.
    if (confirmExit_) return confirmExit_();
    ExitDialog dialog(this);
    return dialog.exec() == QDialog::Accepted;
}

void CVistrelView::RequestClose() {
    closeRequested_ = true;
    pollTimer_.stop();
    // closeRequested_ is set first, and the close itself is queued, so the window closes only
    // after the current handler has returned.
    QTimer::singleShot(0, window(), &QWidget::close);
}

void CVistrelView::PlayClickSound(const std::string& path) { PlayWaveAsync(path); }

void CVistrelView::SetWaitCursor(bool on) {
    if (on) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

PointerControl* CVistrelView::Pointer() {
    // Without a movable pointer the interpreter gets nullptr. The note goes to stderr at most once
    // per view.
    if (QCursorPointer::PointerAvailable()) return &pointer_;
    if (!pointerNoted_) {
        pointerNoted_ = true;
        std::cerr << "Vistrel: this display does not let programs move the pointer; automatic clicks do not "
                     "glide it.\n";
    }
    return nullptr;
}

bool CVistrelView::KeepResponsive() {
    // Runs pending events but not user input, so timers and media notices go on during a wait
    // while clicks and keys queue up. The caller stops waiting when this returns true.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return closeRequested_;
}

void CVistrelView::ScheduleResume() {
    // The chain resumes from the event loop, after the current handler has unwound, and under
    // Guarded like any other entry.
    QTimer::singleShot(0, this, [this] { Guarded([this] { interpreter_.ResumeChain(); }); });
}

// --- Commands ---

void CVistrelView::OnCommand(int command) {
    // Unknown commands are ignored.
    switch (command) {
    case kCommandDeferredAction: Guarded([this] { interpreter_.ExecuteAction(); }); break;
    case kCommandWriteTokens: WriteDebugListing(); break;
    case kCommandSelectAll: SelectAll(); break;
    default: break;
    }
}

void CVistrelView::WriteDebugListing() {
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    // Debug.txt goes into the folder that WritableFolder gives for the program folder.
    doc_.Reader().WriteTokens((WritableFolder(folder) / "Debug.txt").string(), false);
}

void CVistrelView::SelectAll() {
    layout_.SelectAll();
    // The palette and trackers appear only when Select All found something to select.
    if (layout_.CountSelected() == 0) return;
    ShowPalette();
    ShowSelection();
}

// --- Qt events ---

void CVistrelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the rectangle Qt asks for is copied, from the same place in the buffer.
    painter.drawImage(event->rect(), surface_.FrontBuffer()->Image(), event->rect());
}

void CVistrelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The surface is never made smaller than 1 × 1, even when the widget reports a zero size.
    surface_.Resize(std::max(1, width()), std::max(1, height()));
    UpdateScreenOrigin();
}

void CVistrelView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    UpdateScreenOrigin();
}

void CVistrelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateScreenOrigin();
}

// Keeps the surface told the view's global top-left. It is refreshed on resize, move and show,
// since each can change it.
void CVistrelView::UpdateScreenOrigin() { surface_.SetScreenOrigin(ClientOrigin()); }

void CVistrelView::mouseMoveEvent(QMouseEvent* event) {
    const gdi::POINT point = ToPoint(event->position());
    if (dragged_) {
        // Any change in the held buttons or any modifier drops the button where it is, and this
        // move does nothing more.
        if (!OnlyLeftButton(*event)) {
            dragged_ = nullptr;
            return;
        }
        // The button follows the pointer; its new place is not written to the script.
        gdi::RECT& r = dragged_->rect_;
        // Moves by the step from the previous point: from 20,20 to 25,27 shifts the rectangle by
        // 5,7.
        const int dx = point.x - lastPoint_.x;
        const int dy = point.y - lastPoint_.y;
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        lastPoint_ = point;
        Redraw();
        return;
    }
    if (penDown_) {
        if (!OnlyLeftButton(*event)) {
            penDown_ = false;
            return;
        }
        // Drawn on the screen only: the next repaint takes it away.
        const gdi::Pen previous = dc_->SelectPen(gdi::CreatePen(gdi::PS_SOLID, 3, kPenRed));
        gdi::LineTo(*dc_, point.x, point.y);
        dc_->SelectPen(previous);
        return;
    }
    if (layout_.Dragging()) {
        // Unlike the button drag, a wrong key state only skips this move; the layout drag goes on
        // until the release.
        if (!OnlyLeftButton(*event)) return;
        layout_.Drag(point);
        // With "Display objects" off only the outlines move; the objects follow at the release.
        if (layout_.outlinesOnly) {
            ShowSelection();
        } else {
            Redraw();
        }
        return;
    }
    // -1 when nothing is selected, which sets the cursor back to the default.
    trackerHit_ = layout_.CountSelected() > 0 ? layout_.Tracker().HitTest(point) : -1;
    UpdateCursor();
    Guarded([this, point] {
        auto& list = doc_.run_.displayList;
        // Goes from the top of the list down and stops at the first entry that takes the move.
        // Index 0 is never offered the move.
        for (size_t i = list.size(); i-- > 1;) {
            // A roll-over action may have changed the list meanwhile.
            if (i >= list.size()) continue;
            if (list[i]->MouseMove(point)) break;
        }
    });
}

void CVistrelView::mousePressEvent(QMouseEvent* event) {
    const gdi::POINT point = ToPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        LeftButtonDown(event->modifiers(), point);
    } else if (event->button() == Qt::RightButton) {
        RightButtonDown(point);
    }
}

void CVistrelView::mouseReleaseEvent(QMouseEvent*) {
    // Every release ends all three kinds of drag. Only a layout drag is committed, and it is
    // followed by a redraw.
    if (layout_.Dragging()) {
        layout_.EndDrag();
        Redraw();
    }
    dragged_ = nullptr;
    penDown_ = false;
}

void CVistrelView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A left double click only redraws, which also wipes any pen strokes.
    if (event->button() == Qt::LeftButton) Redraw();
}

bool CVistrelView::event(QEvent* event) {
    // Media notices arrive as a custom event on this widget and are consumed here, under Guarded.
    if (event->type() == MciNotifyEvent::EventType()) {
        const int code = static_cast<MciNotifyEvent*>(event)->code();
        Guarded([this, code] { interpreter_.OnMediaNotify(code); });
        return true;
    }
    return QWidget::event(event);
}

void CVistrelView::keyPressEvent(QKeyEvent* event) {
    // Presentation objects take no keys; Escape does nothing.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F12) {
        OnCommand(kCommandWriteTokens);
    } else if (mods == Qt::ControlModifier && event->key() == Qt::Key_A) {
        OnCommand(kCommandSelectAll);
    }
}

void CVistrelView::LeftButtonDown(Qt::KeyboardModifiers keys, gdi::POINT point) {
    // Shift wins when Shift and Ctrl are both held. These clicks never reach the scene's buttons.
    if (keys & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (keys & Qt::ShiftModifier) {
            layout_.OnShiftClick(point);
        } else {
            layout_.OnCtrlClick(point);
        }
        if (layout_.CountSelected() > 0) ShowPalette();
        Redraw();
        return;
    }
    // A press on the focus's handles resizes it; inside a selected entry it drags the selection.
    if (layout_.CountSelected() > 0 && layout_.BeginDrag(point)) return;
    ClickScene(point);
}

void CVistrelView::ClickScene(gdi::POINT point) {
    auto& list = doc_.run_.displayList;
    // The selection is cleared before any button is tried, so every click that reaches ClickScene
    // ends the layout selection.
    const bool hadSelection = layout_.ClearSelection();
    bool taken = false;
    Guarded([&] {
        // From the top of the list down, so the button added last under the point takes the click
        // and the search stops there.
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i]->IsButton()) continue;
            auto* button = static_cast<CVButton*>(list[i]);
            // A DoDrag button only reports the click; the pointer's moves then carry it.
            const bool dragging = button->action_ == Kind::DoDrag;
            if (!button->MouseDown(point)) continue;
            taken = true;
            if (dragging) {
                dragged_ = button;
                lastPoint_ = point;
            }
            return;
        }
        // A click that no button takes stops the sounds and animations that let it.
        const std::vector<CVRect*> media = list;
        for (size_t i = media.size(); i-- > 0;) {
            const VClass kind = media[i]->ClassRecord();
            if (kind == VClass::Sound || kind == VClass::Animation) media[i]->MouseDown(point);
        }
    });
    // A click a button took, or one that ended the run, stops here: no redraw and no pen stroke.
    if (taken || ended_) return;
    // The cleared selection's trackers are still on screen until this redraw removes them.
    if (hadSelection) Redraw();
    // With the document's pen on, the press starts a stroke that mouseMoveEvent carries on.
    if (doc_.pen_) {
        penDown_ = true;
        gdi::MoveToEx(*dc_, point.x, point.y);
    }
}

void CVistrelView::RightButtonDown(gdi::POINT point) {
    auto& list = doc_.run_.displayList;
    // Only the topmost button under the point that has TEXT decides; a button without text lets
    // the one below it be checked.
    for (size_t i = list.size(); i-- > 0;) {
        if (!list[i]->IsButton() || !list[i]->HitTest(point)) continue;
        auto* button = static_cast<CVButton*>(list[i]);
        if (button->text_.empty()) continue;
        // The text editor belongs to the layout edit mode: it opens while anything is selected.
        if (layout_.CountSelected() > 0) {
            layout::ButtonTextEditor editor(
                layout_, *button, [this](const gdi::RECT&) { Redraw(); }, this);
            editor.exec();
            return;
        }
        break;
    }
    ShowInformationBox();
}

void CVistrelView::ShowInformationBox() {
    // The Manual button is offered only when the manual exists as a regular file; an error from
    // the check counts as no file.
    const std::filesystem::path manual = ManualFile(ModuleFolder());
    std::error_code error;
    InformationBox box({doc_.appName_, doc_.version_, doc_.author_, doc_.comment_,
                        std::filesystem::is_regular_file(manual, error) ? manual.string() : std::string()},
                       this);
    box.exec();
}

void CVistrelView::UpdateCursor() {
    // Opposite handles share a cursor: 0 and 2 take the falling diagonal, 1 and 3 the rising one,
    // 4 and 6 the vertical and 5 and 7 the horizontal. 8 and any other value take the move cursor.
    switch (trackerHit_) {
    case -1: unsetCursor(); break;
    case 0:
    case 2: setCursor(Qt::SizeFDiagCursor); break;
    case 1:
    case 3: setCursor(Qt::SizeBDiagCursor); break;
    case 4:
    case 6: setCursor(Qt::SizeVerCursor); break;
    case 5:
    case 7: setCursor(Qt::SizeHorCursor); break;
    default: setCursor(Qt::SizeAllCursor); break;
    }
}
