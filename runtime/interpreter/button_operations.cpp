// What buttons do when clicked, rolled over and left: their state and drawing, the click sound,
// STATE groups, and the action they perform.
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/vbutton.h"
#include "script/token_kind.h"

namespace {

// Only STATE buttons toggle on and off; the others spring back to normal after a press.
bool IsStateButton(const CVButton& button) { return button.type_ == Kind::State; }

// None and Ignore both mean there is nothing to perform and no click sound.
bool HasNoAction(int32_t kind) { return kind == Kind::None || kind == Kind::Ignore; }

// A button reacts to the pointer only when something about it shows or happens on roll-over.
bool HasRollBehaviour(const CVButton& button) {
    // RollEnter skips a button for which none of these holds, so such a button never takes the
    // rolled-over state and runs no roll action.
    return button.shape_ != 0 || button.colour_ != CVButton::kNoColour || !button.rollImage_.empty() ||
           button.rollAction_ != Kind::Ignore || !button.text_.empty();
}

}  // namespace

void Interpreter::DrawButton(CVButton& button) { button.Draw(view_.ClientDC()); }

void Interpreter::PlayClickSound(const CVButton& button) {
    // "!" is SOUND = NONE: this button clicks silently even when the presentation has a sound.
    if (button.clickSound_ == "!") return;
    // The button's own sound overrides the presentation's. A button without an action stays
    // silent.
    const std::string& sound = button.clickSound_.empty() ? Run().clickSound : button.clickSound_;
    if (sound.empty() || HasNoAction(button.action_)) return;
    const std::string path = doc_.ResolveMediaFile(sound);
    // A name that resolves to no media file plays nothing.
    if (!path.empty()) view_.PlayClickSound(path);
}

void Interpreter::ReleaseGroup(const CVButton& pressed) {
    for (CVRect* entry : Run().displayList) {
        if (entry == &pressed || !entry->IsButton()) continue;
        auto* other = static_cast<CVButton*>(entry);
        // Pressing the other button silently with no pause toggles it off and performs its action
        // with undo set. Only the first one found is released.
        if (IsStateButton(*other) && other->group_ == pressed.group_ && other->on_) {
            Press(*other, 0, true);
            return;
        }
    }
}

void Interpreter::Press(CVButton& button, int32_t pauseMs, bool silent) {
    if (busy_ || closing_) return;
    // A user press clears the pending click; a silent group release keeps it.
    if (!silent) Run().pendingClick = nullptr;
    if (IsStateButton(button)) {
        button.on_ = !button.on_;
        button.state_ = button.on_ ? kStateActive : kStateNormal;
    } else {
        button.state_ = kStateActive;
    }
    // Only a user press with a pause glides.
    if (!silent && pauseMs != 0) button.glide_ = true;
    DrawButton(button);
    if (!silent) PlayClickSound(button);
    // The pause keeps the active picture on the screen before the button springs back.
    if (pauseMs != 0) BusyWait(pauseMs);
    if (!IsStateButton(button)) {
        button.state_ = kStateNormal;
        DrawButton(button);
    } else if (button.on_ && button.group_ != -1) {
        ReleaseGroup(button);
    }
    Perform(button, button.action_, button.actionArgument_, Trigger::Click);
}

void Interpreter::RollEnter(CVButton& button) {
    if (busy_ || closing_ || !HasRollBehaviour(button)) return;
    // Repeated enters are ignored, so the roll action runs once per entry.
    if (button.state_ == kStateRolledOver) return;
    // Leaving the previous button first runs its leave action, so only one button is rolled over
    // at a time.
    if (rolled_ && rolled_ != &button) RollLeave(*rolled_);
    rolled_ = &button;
    button.state_ = kStateRolledOver;
    DrawButton(button);
    Perform(button, button.rollAction_, button.rollActionArgument_, Trigger::RollEnter);
}

void Interpreter::RollLeave(CVButton& button) {
    if (busy_ || closing_) return;
    rolled_ = nullptr;
    // A STATE button that is on goes back to active, not normal.
    button.state_ = IsStateButton(button) && button.on_ ? kStateActive : kStateNormal;
    DrawButton(button);
    // The same roll action as on entry is performed, but the RollLeave trigger makes Perform set
    // undo.
    Perform(button, button.rollAction_, button.rollActionArgument_, Trigger::RollLeave);
}

void Interpreter::Perform(CVButton& button, int32_t kind, const std::string& argument, Trigger trigger) {
    RunState& run = Run();
    // The frame is recorded even when there is no action to perform.
    run.currentFrame = button.frameIndex_;
    if (HasNoAction(kind)) return;
    if (kind == Kind::ExitAction || kind == Kind::QuitAction) {
        // A built presentation's quit leaves without asking.
        const bool ask = kind == Kind::ExitAction || !doc_.compiledData_;
        if (!ask || view_.ConfirmExit()) {
            view_.RequestClose();
            closing_ = true;
        }
        return;
    }
    if (kind == Kind::Auto) {
        run.automatic = !run.automatic;
        return;
    }
    // Other actions are stored in the run state and carried out by ExecuteAction when the view
    // gets kCommandDeferredAction.
    run.deferredCommand = kind;
    run.deferredArgument = argument;
    switch (trigger) {
    case Trigger::RollLeave: run.undo = true; break;
    case Trigger::RollEnter: run.undo = false; break;
    // Clicking a STATE button off sets undo, and ExecuteAction then turns a showing action into
    // Remove.
    case Trigger::Click: run.undo = IsStateButton(button) && !button.on_; break;
    }
    view_.SendCommand(kCommandDeferredAction);
}
