/*
 * Passes each query or request of an object on to one of the three things the host holds, and
 * keeps no state beyond those references and the image cache pointer. Lookups and settings go to
 * the document: objects by index, text styles, media files and folder, transition timing and path
 * expansion. Surface queries go to the view: client area, origin, DC, pointer, widget and the
 * skip-next-paint flag. Waiting, the followed sound, clearing a frame and button events go to the
 * interpreter.
 */
#include "runtime/interpreter/presentation_host.h"

#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/view_port.h"

CVRect* PresentationHost::ObjectAt(int32_t index) const { return doc_.ObjectAt(index); }

const CVTextStyle* PresentationHost::FindTextStyle(const std::string& name) const {
    return doc_.FindTextStyle(name);
}

// Read straight from the document's run state, not through the interpreter.
int32_t PresentationHost::CurrentFrame() const { return doc_.run_.currentFrame; }

std::string PresentationHost::ResolveMediaFile(const std::string& name) const {
    return doc_.ResolveMediaFile(name);
}

std::string PresentationHost::MediaFolderPath() const { return doc_.MediaFolderPath(); }

int32_t PresentationHost::TransitionTiming() const { return doc_.timing_; }

gdi::RECT PresentationHost::ClientArea() const { return view_.ClientArea(); }

gdi::POINT PresentationHost::ClientOrigin() const { return view_.ClientOrigin(); }

gdi::DC& PresentationHost::ClientDC() { return view_.ClientDC(); }

PointerControl* PresentationHost::Pointer() { return view_.Pointer(); }

// The interpreter records the item, arms the wait and starts the view's poll timer.
void PresentationHost::WaitForMedia(WaitedMedia* item) { interpreter_.WaitForMedia(item); }

void PresentationHost::SetNotifySound(CVSound* sound, WaitedMedia* playing) {
    interpreter_.SetNotifySound(sound, playing);
}

void PresentationHost::SetSkipNextPaint(bool skip) { view_.SetSkipNextPaint(skip); }

std::string PresentationHost::ExpandPath(const std::string& text) const { return doc_.ExpandPath(text); }

void PresentationHost::ClearFrame(int32_t frameIndex) { interpreter_.ClearFrame(frameIndex); }

void PresentationHost::Press(CVButton& button, int32_t pauseMs, bool silent) {
    interpreter_.Press(button, pauseMs, silent);
}

void PresentationHost::RollEnter(CVButton& button) { interpreter_.RollEnter(button); }

void PresentationHost::RollLeave(CVButton& button) { interpreter_.RollLeave(button); }

QWidget* PresentationHost::ViewWidget() { return view_.Widget(); }
