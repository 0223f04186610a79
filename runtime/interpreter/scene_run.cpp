// Running a scene: its command list is read straight from the token list, from the scene's marker
// (or where the list stopped last) to the next stop.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/document/runtime_strings.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/interpreter/run_error.h"
#include "runtime/interpreter/view_port.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vscene.h"
#include "runtime/objects/vsound.h"
#include "runtime/objects/waited_media.h"
#include "script/token_kind.h"

namespace {

// PAUSE counts in hundredths of a second; a huge count waits as long as a wait can be.
int32_t PauseMilliseconds(int32_t hundredths) {
    // Negative counts clamp to 0 and the product is taken in 64 bits, so 250 gives 2500 ms, while
    // a count above a tenth of the 32-bit limit is capped at that limit instead of overflowing.
    const int64_t ms = static_cast<int64_t>(std::max(hundredths, 0)) * 10;
    return static_cast<int32_t>(std::min<int64_t>(ms, std::numeric_limits<int32_t>::max()));
}

}  // namespace

CVRect& Interpreter::Lookup(const std::string& name) {
    CVRect* object = doc_.FindObject(name);
    // RunError never returns, so the dereference below is reached only with an object.
    if (!object) RunError(doc_.Reader(), kStringObjectNotFound, name);
    return *object;
}

gdi::RECT Interpreter::FrameArea(const CVRect& frame) const {
    return frame.Name() == "base" ? view_.ClientArea() : frame.rect_;
}

// A scene either starts fresh from its marker or, when the run state's resume flag is set, goes on
// from the position saved at its last Continue or Pause stop.
void Interpreter::RunScene(const std::string& name) {
    RunState& run = Run();
    CScriptReader& reader = doc_.Reader();
    rolled_ = nullptr;
    // The pause left by a PAUSE command is waited out here only in automatic mode; it is cleared
    // in either mode so it is not waited twice.
    if (run.pause != 0) {
        if (run.automatic) BusyWait(run.pause);
        run.pause = 0;
    }
    // Cleared before the list runs so that only this run's stop can name the next scene;
    // ContinuePlayback copies the name before calling.
    run.pendingScene.clear();
    // A name that is not a scene has no list to run.
    auto* scene = dynamic_cast<CVScene*>(doc_.FindObject(name));
    if (!scene) RunError(reader, kStringObjectNotFound, name);
    const int32_t frameIndex = scene->frameIndex_;

    // A resumed run finishes the waited media instead of clearing the frame, and does not push the
    // frame or look up the marker again.
    const bool resumed = run.resume;
    if (resumed) {
        FinishWaitedMedia();
    } else {
        ClearFrame(frameIndex);
    }
    CVRect* frame = doc_.ObjectAt(frameIndex);
    if (resumed) {
        reader.Seek(run.savedPosition);
        run.resume = false;
    } else {
        if (frame) run.displayList.push_back(frame);
        const int32_t marker = doc_.SceneMarkerOrError(name);
        if (marker < 0) RunError(reader, kStringSceneMarkerMissing, name);
        view_.SceneStarted(name);
        // The marker is followed by ")", which is consumed so that the first command is the next
        // token.
        reader.Seek(marker);
        ExpectOrAbandon(reader, Kind::RightParen);
    }

    const StopKind stop = RunCommands(frameIndex);
    switch (stop) {
    // The scene names itself as pending with resume set, so the run loop's next RunScene of it
    // continues from the saved position.
    case StopKind::Continue:
    case StopKind::Pause:
        run.savedPosition = reader.CurrentIndex();
        run.pendingScene = name;
        run.resume = true;
        break;
    case StopKind::DoScene:
        // RunCommands stopped on the DoScene identifier, so the current token is the next scene's
        // name; its ")" is consumed after.
        run.pendingScene = reader.Current()->text;
        ExpectOrAbandon(reader, Kind::RightParen);
        break;
    case StopKind::Wait: break;
    }

    const gdi::RECT client = view_.ClientArea();
    if (resumed) {
        // A resumed scene is composed plainly; a followed sound that does not loop and is no
        // longer playing is then forgotten and killed.
        ComposeScene(Kind::None, client);
        if (notifySound_ && !notifySound_->loop_ && !(notifyPlaying_ && notifyPlaying_->IsPlaying())) {
            const std::string sound = notifySound_->Name();
            SetNotifySound(nullptr, nullptr);
            KillByName(sound);
        }
    } else if (scene->effect_ == Kind::None) {
        ComposeScene(Kind::None, client);
    } else {
        // The transition covers only the frame's area, or the whole client area when the frame
        // index names no object.
        ComposeScene(scene->effect_, frame ? FrameArea(*frame) : client);
    }
    StartFrame(frameIndex);
    // A pause arms a wait with no item: the poll moves to its second phase on the first tick and
    // ends the wait on the next one, then runs the loop on.
    if (stop == StopKind::Pause) WaitForMedia(nullptr);
}

std::string Interpreter::ReadName() {
    CScriptReader& reader = doc_.Reader();
    ExpectOrAbandon(reader, Kind::LeftParen);
    ExpectOrAbandon(reader, Kind::Identifier);
    std::string name(reader.Current()->text);
    ExpectOrAbandon(reader, Kind::RightParen);
    return name;
}

// Reads any number of ACTION or ROLLACTION modifiers, each "= kind" optionally followed by "("
// identifier ")"; the first other token is put back. NONE takes no argument and leaves it empty;
// DoBrowserBrowse adds ", string" and the argument becomes the identifier, a comma and the string.
// A later modifier of the same type overwrites an earlier one.
void Interpreter::ReadModifiers(CVRect& object) {
    CScriptReader& reader = doc_.Reader();
    auto* button = object.IsButton() ? static_cast<CVButton*>(&object) : nullptr;
    for (;;) {
        reader.Next();
        const int32_t modifier = reader.Current()->kind;
        if (modifier != Kind::Action && modifier != Kind::RollAction) {
            reader.Unread();
            return;
        }
        ExpectOrAbandon(reader, Kind::Equal);
        reader.Next();
        const int32_t kind = reader.Current()->kind;
        std::string argument;
        if (kind != Kind::None) {
            ExpectOrAbandon(reader, Kind::LeftParen);
            ExpectOrAbandon(reader, Kind::Identifier);
            argument = reader.Current()->text;
            if (kind == Kind::DoBrowserBrowse) {
                ExpectOrAbandon(reader, Kind::Comma);
                ExpectOrAbandon(reader, Kind::String);
                argument += ",";
                argument += reader.Current()->text;
            }
            ExpectOrAbandon(reader, Kind::RightParen);
        }
        // Only buttons carry actions; on another object the modifier is read and has no effect.
        if (!button) continue;
        if (modifier == Kind::Action) {
            button->action_ = kind;
            button->actionArgument_ = argument;
        } else {
            button->rollAction_ = kind;
            button->rollActionArgument_ = argument;
        }
    }
}

std::optional<StopKind> Interpreter::ShowCommand(int32_t command, int32_t frameIndex) {
    CVRect& object = Lookup(ReadName());
    ReadModifiers(object);
    object.state_ = kStateNormal;
    // A CLICK leaves the object in whatever frame it already belongs to.
    if (command != Kind::Click) object.frameIndex_ = frameIndex;
    auto* button = object.IsButton() ? static_cast<CVButton*>(&object) : nullptr;
    // An automatic CLICK on a button is not shown: the button is left as the pending click, and
    // the list stops as complete when its action runs the next scene, or as a pause otherwise. A
    // CLICK in manual mode, or on another object, is shown like BUTTON.
    if (command == Kind::Click && Run().automatic && button) {
        Run().pendingClick = button;
        return button->action_ == Kind::DoScene ? StopKind::Wait : StopKind::Pause;
    }
    Run().displayList.push_back(&object);
    const bool effect = button && button->effect_ != Kind::None;
    if (effect || command == Kind::DoRandomImage) DrawNow(object, command == Kind::DoRandomImage);
    return std::nullopt;
}

// Reads one command per turn until one of them stops the list; script errors leave through
// ScriptAbandoned.
StopKind Interpreter::RunCommands(int32_t frameIndex) {
    CScriptReader& reader = doc_.Reader();
    RunState& run = Run();
    for (;;) {
        reader.Next();
        const int32_t command = reader.Current()->kind;
        switch (command) {
        case Kind::Wait:
        case Kind::EndWord: return StopKind::Wait;
        case Kind::Button:
        case Kind::DoImage:
        case Kind::DoTextbox:
        case Kind::DoRandomImage:
        case Kind::Click:
            if (auto stop = ShowCommand(command, frameIndex)) return *stop;
            break;
        case Kind::DoSound: {
            CVRect& object = Lookup(ReadName());
            object.frameIndex_ = frameIndex;
            run.displayList.push_back(&object);
            auto* sound = dynamic_cast<CVSound*>(&object);
            // Only a synchronous sound stops the list until it ends; an asynchronous one lets the
            // next command run at once.
            if (sound && sound->sync_) return StopKind::Continue;
            break;
        }
        case Kind::DoAnim:
        case Kind::DoVideo: {
            CVRect& object = Lookup(ReadName());
            object.frameIndex_ = frameIndex;
            run.displayList.push_back(&object);
            auto* animation = dynamic_cast<CVAnimation*>(&object);
            if (!animation) break;
            animation->captured_ = false;
            // A video never stops the list: its synchronous flag is turned off before the check
            // below.
            if (command == Kind::DoVideo) {
                animation->click_ = Kind::Anim;
                animation->sync_ = false;
            }
            if (animation->sync_) return StopKind::Continue;
            break;
        }
        case Kind::DoBrowser: {
            CVRect& object = Lookup(ReadName());
            object.frameIndex_ = frameIndex;
            run.displayList.push_back(&object);
            break;
        }
        case Kind::DoScene:
            // The name is left for the caller, and its ")" after it.
            ExpectOrAbandon(reader, Kind::LeftParen);
            // The reader is left on the identifier for RunScene to take as the next scene's name.
            ExpectOrAbandon(reader, Kind::Identifier);
            return StopKind::DoScene;
        case Kind::Pause:
            ExpectOrAbandon(reader, Kind::LeftParen);
            ExpectOrAbandon(reader, Kind::Integer);
            // Stored for the next RunScene, which waits it out before reading any command.
            run.pause = PauseMilliseconds(reader.Current()->value);
            ExpectOrAbandon(reader, Kind::RightParen);
            return StopKind::Pause;
        case Kind::DoHalt: ControlMedia(ReadName(), Kind::DoHalt); break;
        case Kind::Remove: KillByName(ReadName()); break;
        case Kind::DoPage: Lookup(ReadName()).Show(); break;
        case Kind::DoProgram:
            // Runs at once through the deferred action path, with the program's name as the
            // deferred argument.
            run.deferredArgument = ReadName();
            run.deferredCommand = Kind::DoProgram;
            ExecuteAction();
            break;
        default:
            // Every list ends with WAIT or END; anything else here (the next scene's marker, the
            // end of the section) is that error.
            reader.Unread();
            ExpectOrAbandon(reader, Kind::EndWord);
            break;
        }
    }
}
