/*
 * Paints each scene onto a hidden surface without its transition and hands the front buffer to the
 * picture handler; a starting scene is reported with the one before it before scene_ takes its
 * name.
 */
#include "runtime/app/export_view.h"

#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/show_picture.h"
#include "script/token_kind.h"

ExportView::ExportView() : dc_(gdi::CreateWindowDC(surface_)) {
    // Nothing of it belongs on a screen.
    surface_.SetVisible(false);
}

void ExportView::Place(const BaseFramePlacement& placement) {
    // A placement with zero width or height still leaves a 1×1 surface.
    surface_.Resize(std::max(1, placement.view.Width()), std::max(1, placement.view.Height()));
}

void ExportView::ShowScene(const gdi::HBITMAP& picture, int32_t, const gdi::RECT& area, int32_t timing) {
    // Transitions only pass time: the picture goes on whole.
    ShowPicture(*dc_, picture, Kind::None, area, timing, nullptr);
    if (pictureHandler_) pictureHandler_(scene_, surface_.FrontBuffer());
}

void ExportView::SendCommand(int command) {
    if (command == kCommandDeferredAction && interpreter_) interpreter_->ExecuteAction();
}

void ExportView::SceneStarted(const std::string& name) {
    if (sceneHandler_) sceneHandler_(scene_, name);
    scene_ = name;
}
