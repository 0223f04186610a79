// The deferred action: what a button's ACTION or ROLLACTION (or RUN in a list) asks for, run when
// the view gets command 1345.
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/objects/vbrowser.h"
#include "runtime/objects/vprogram.h"
#include "script/token_kind.h"

namespace {

// The actions whose undoing hides what they showed (undoing DoScene kills that scene's frame).
bool UndoneByKill(int32_t kind) {
    switch (kind) {
    case Kind::DoSound:
    case Kind::DoScene:
    case Kind::DoImage:
    case Kind::DoAnim:
    case Kind::DoVideo:
    case Kind::DoBrowser:
    case Kind::DoTextbox:
    case Kind::DoRandomImage: return true;
    default: return false;
    }
}

}  // namespace

void Interpreter::ExecuteAction() {
    if (busy_ || closing_) return;
    RunState& run = Run();
    int32_t command = run.deferredCommand;
    // The argument is copied: the action may run scenes that defer actions of their own.
    const std::string argument = run.deferredArgument;
    if (run.undo && UndoneByKill(command)) command = Kind::Remove;

    switch (command) {
    case Kind::DoHalt:
    case Kind::DoRewind:
    case Kind::DoAnim:
    case Kind::DoVideo: ControlMedia(argument, command); break;
    case Kind::Remove: KillByName(argument); break;
    case Kind::DoSound:
    case Kind::DoBrowser: {
        CVRect& object = Lookup(argument);
        run.displayList.push_back(&object);
        object.Show();
        break;
    }
    case Kind::DoScene:
        waited_ = nullptr;
        waitArmed_ = false;
        run.resume = false;
        run.pendingScene = argument;
        ContinuePlayback();
        break;
    case Kind::DoImage:
    case Kind::DoTextbox:
    case Kind::DoRandomImage: {
        CVRect& object = Lookup(argument);
        run.displayList.push_back(&object);
        DrawNow(object, command == Kind::DoRandomImage);
        break;
    }
    case Kind::DoPage: Lookup(argument).Show(); break;
    case Kind::DoProgram:
        if (auto* program = dynamic_cast<CVProgram*>(&Lookup(argument))) program->RunProgram();
        break;
    case Kind::DoBrowserBack:
    case Kind::DoBrowserForward:
    case Kind::DoBrowserHome:
    case Kind::DoBrowserRefresh:
    case Kind::DoBrowserStop:
        if (auto* browser = dynamic_cast<CVBrowser*>(&Lookup(argument))) browser->BrowserCommand(command);
        break;
    case Kind::DoBrowserBrowse: {
        const size_t comma = argument.find(',');
        const std::string name = argument.substr(0, comma);
        const std::string address = comma == std::string::npos ? std::string() : argument.substr(comma + 1);
        if (auto* browser = dynamic_cast<CVBrowser*>(&Lookup(name)))
            browser->Navigate(doc_.ExpandPath(address));
        break;
    }
    default: break;
    }
}
