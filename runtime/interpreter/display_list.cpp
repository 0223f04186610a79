// The display list: objects join it when shown and leave it when killed, when their frame is
// cleared or when a waited media item is finished. Index 0 holds the first scene's frame and
// never leaves.
#include <algorithm>

#include "runtime/document/runtime_strings.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/run_error.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vsound.h"
#include "script/token_kind.h"

void Interpreter::RemoveEntry(size_t index, const CVRect* entry) {
    // The object's own operation may have changed the list meanwhile (a scene's Hide clears its
    // frame); then the entry is no longer there to remove.
    auto& list = Run().displayList;
    if (index > 0 && index < list.size() && list[index] == entry) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Interpreter::ClearFrame(int32_t frameIndex) {
    auto& list = Run().displayList;
    for (size_t i = list.size(); i-- > 1;) {
        if (i >= list.size()) continue;
        CVRect* entry = list[i];
        if (entry->frameIndex_ == frameIndex && entry->Stop()) RemoveEntry(i, entry);
    }
}

void Interpreter::StartFrame(int32_t frameIndex) {
    auto& list = Run().displayList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->frameIndex_ == frameIndex) list[i]->Show();
    }
}

void Interpreter::FinishWaitedMedia() {
    auto& list = Run().displayList;
    for (size_t i = 1; i < list.size(); ++i) {
        CVRect* entry = list[i];
        if (!entry->FinishWait()) continue;
        // A finished animation with STAY keeps showing its last frame.
        auto* animation = dynamic_cast<CVAnimation*>(entry);
        if (!animation || !animation->stay_) RemoveEntry(i, entry);
        return;
    }
}

void Interpreter::KillByName(const std::string& name) {
    auto& list = Run().displayList;
    for (size_t i = list.size(); i-- > 1;) {
        CVRect* entry = list[i];
        if (entry->Name() != name) continue;
        const std::optional<gdi::RECT> area = entry->Hide();
        RemoveEntry(i, entry);
        if (area) view_.Invalidate(*area);
        return;
    }
    CVRect& object = Lookup(name);
    object.Hide();
    // An object never shown has no frame yet, so there is nothing of it on the screen to repaint.
    if (const CVRect* frame = doc_.ObjectAt(object.frameIndex_)) view_.Invalidate(FrameArea(*frame));
}

void Interpreter::ControlMedia(const std::string& name, int32_t kind) {
    CVRect& object = Lookup(name);
    if (auto* animation = dynamic_cast<CVAnimation*>(&object)) {
        if (kind == Kind::DoHalt) {
            // An animation not playing yet is kept from starting when its scene is shown.
            if (!animation->Halt()) animation->captured_ = true;
        } else if (kind == Kind::DoAnim || kind == Kind::DoVideo) {
            auto& list = Run().displayList;
            const bool listed = std::any_of(list.begin(), list.end(),
                                            [&](const CVRect* entry) { return entry->Name() == name; });
            if (!listed) list.push_back(animation);
            if (kind == Kind::DoVideo) {
                animation->click_ = Kind::Anim;
                animation->sync_ = false;
            }
            animation->captured_ = false;
            animation->Show();
        } else if (kind == Kind::DoRewind) {
            animation->Rewind();
        }
        return;
    }
    if (auto* sound = dynamic_cast<CVSound*>(&object)) {
        if (kind == Kind::DoHalt) {
            sound->Halt();
        } else {
            sound->Rewind();
        }
        return;
    }
    RunError(doc_.Reader(), kStringNotAnimation, name);
}
