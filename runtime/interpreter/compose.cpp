// Composing a scene off-screen and putting it on the view, and drawing one object at once.
#include "platform/gdi/gdi.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/random_image.h"
#include "runtime/objects/vbutton.h"
#include "script/token_kind.h"

void Interpreter::ComposeScene(int32_t effect, const gdi::RECT& area) {
    if (!composite_) return;  // nothing to compose into before the presentation starts
    // The composite is wiped with the blank picture first, so objects no longer listed leave
    // nothing behind.
    gdi::BitBlt(*compositeDC_, 0, 0, composite_->Width(), composite_->Height(), blankDC_.get(), 0, 0,
                gdi::SRCCOPY);
    const auto& list = Run().displayList;
    // Objects draw in list order, so later entries cover earlier ones. Trackers come in a second
    // pass so they lie over every object.
    for (size_t i = 0; i < list.size(); ++i) list[i]->Draw(*compositeDC_);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->selected_) list[i]->DrawTracker(*compositeDC_);
    }

    view_.ShowScene(composite_, effect, area, doc_.timing_);
}

void Interpreter::DrawNow(CVRect& object, bool random) {
    gdi::DC& screen = view_.ClientDC();
    // A non-button is drawn directly, with no effect and no random pick.
    if (!object.IsButton()) {
        object.Draw(screen);
        return;
    }
    auto& button = static_cast<CVButton&>(object);
    // Any effect other than None draws the button with its effect.
    const bool effect = button.effect_ != Kind::None;
    if (random) {
        // The hooks replace the random pick and the effect drawing when set. The pick comes before
        // drawing, so the newly chosen picture is the one drawn.
        if (hooks_.pickRandomImage) {
            hooks_.pickRandomImage(button, doc_.MediaFolderPath());
        } else {
            PickRandomImage(button, doc_.MediaFolderPath());
        }
    }
    if (hooks_.drawWithEffect) {
        hooks_.drawWithEffect(button, screen, effect);
    } else {
        button.DrawWithEffect(screen, effect);
    }
}
