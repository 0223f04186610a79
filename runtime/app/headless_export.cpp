#include "runtime/app/headless_export.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/atomic_write.h"
#include "platform/message/message_display.h"
#include "runtime/app/export_media.h"
#include "runtime/app/export_view.h"
#include "runtime/app/storyboard.h"
#include "runtime/document/script_error.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/interpreter/interpreter.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vscene.h"
#include "script/error_report.h"
#include "script/keyword_table.h"
#include "script/token_kind.h"

namespace {

// The random pictures draw from this seed, so that an export makes the same pictures every time.
constexpr unsigned kExportSeed = 1;

// Poll ticks and resumes one run may take; a presentation still going after them is left there.
constexpr int kRunSteps = 100000;

// The exit and quit actions have no keyword of their own: the buttons' names give them.
std::string ActionName(int32_t kind) {
    if (kind == Kind::ExitAction) return "EXIT";
    if (kind == Kind::QuitAction) return "QUIT";
    return TokenKindName(kind, true);
}

std::vector<StoryboardButton> ShownButtons(CVistrelDoc& doc) {
    std::vector<StoryboardButton> buttons;
    for (CVRect* entry : doc.run_.displayList) {
        if (!entry->IsButton() || entry->state_ == kStateInactive) continue;
        auto* button = static_cast<CVButton*>(entry);
        StoryboardButton shown;
        shown.name = button->Name();
        shown.rect = button->DisplayedRect().rect;
        shown.action = ActionName(button->action_);
        shown.argument = button->actionArgument_;
        if (button->action_ == Kind::DoScene) shown.target = button->actionArgument_;
        buttons.push_back(std::move(shown));
    }
    return buttons;
}

// The videos on show: each plays in a player window of its own, which the picture does not hold.
std::vector<StoryboardPlayer> ShownPlayers(CVistrelDoc& doc) {
    std::vector<StoryboardPlayer> players;
    for (CVRect* entry : doc.run_.displayList) {
        if (entry->ClassRecord() != VClass::Animation) continue;
        auto* animation = static_cast<CVAnimation*>(entry);
        if (animation->click_ != Kind::Anim) continue;
        const bool ownSize = animation->rect_.right == -1;
        players.push_back({animation->Name(), ownSize ? gdi::RECT{} : animation->DisplayedRect().rect});
    }
    return players;
}

// One run of the presentation until nothing more happens: every wait is ended at once.
class ExportRun {
public:
    ExportRun(CVistrelDoc& doc, ExportView& view, Interpreter& interpreter)
        : doc_(doc), view_(view), interpreter_(interpreter) {}

    void Drain() {
        for (int step = 0; step < kRunSteps && !stopped_; ++step) {
            if (view_.TakeResume()) {
                interpreter_.ResumeChain();
            } else if (view_.PollRunning()) {
                interpreter_.FinishWaitedMedia();
                interpreter_.PollWaitedMedia();
            } else {
                return;
            }
        }
    }

    // A new run: the display list cleared (its media stopped), then the scene as DoScene would run it.
    void Visit(const std::string& scene) {
        std::set<int32_t> frames;
        for (CVRect* entry : doc_.run_.displayList) frames.insert(entry->frameIndex_);
        for (int32_t frame : frames) interpreter_.ClearFrame(frame);
        doc_.run_.displayList.clear();
        doc_.run_.resume = false;
        doc_.run_.pendingClick = nullptr;
        doc_.run_.pendingScene = scene;
        view_.ForgetScene();
        interpreter_.ContinuePlayback();
        Drain();
    }

    // A scene that runs a second time in one run stops taking pictures and resuming.
    void NewRun() {
        runScenes_.clear();
        stopped_ = false;
    }
    bool SceneStarts(const std::string& scene) {
        if (!runScenes_.insert(scene).second) stopped_ = true;
        return !stopped_;
    }
    bool Stopped() const { return stopped_; }

private:
    CVistrelDoc& doc_;
    ExportView& view_;
    Interpreter& interpreter_;
    std::set<std::string> runScenes_;
    bool stopped_ = false;
};

}  // namespace

int RunExport(const std::string& dir, const std::string& path, const std::string& programFolder,
              std::ostream& err) {
    if (dir.empty() || path.empty()) {
        err << "Vistrel: usage: Vistrel.dll --export DIR SCRIPT\n";
        return kExitScriptError;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        err << "Vistrel: cannot make the folder " << dir << "\n";
        return kExitScriptError;
    }
    // Nobody could answer a message box; messages go to standard error.
    const ScopedMessageDisplay messages(&WriteMessageToStandardError);

    ExportMediaMaker mediaMaker;
    CVistrelDoc doc;
    doc.SetMediaMaker(&mediaMaker);
    doc.SetProgramFolder(programFolder);
    RuntimeErrorReport report;
    doc.Reader().SetErrorReport(&report);
    ExportView view;
    InstantClock clock;
    Interpreter interpreter(doc, view, nullptr, clock);
    view.SetInterpreter(&interpreter);
    doc.SetWindowPlacer(&view);
    ExportRun run(doc, view, interpreter);

    Storyboard board;
    bool written = true;
    std::set<std::string> started;
    view.SetSceneHandler([&](const std::string& from, const std::string& to) {
        started.insert(to);
        if (!from.empty()) board.edges.insert({from, to});
        run.SceneStarts(to);
    });
    view.SetPictureHandler([&](const std::string& scene, const gdi::HBITMAP& picture) {
        if (run.Stopped()) return;
        StoryboardPicture shot;
        shot.order = static_cast<int>(board.pictures.size()) + 1;
        shot.scene = scene;
        char number[16];
        std::snprintf(number, sizeof number, "%03d", shot.order);
        shot.file = std::string(number) + "-" + FileSafeName(scene) + ".png";
        shot.buttons = ShownButtons(doc);
        shot.players = ShownPlayers(doc);
        for (const StoryboardButton& button : shot.buttons)
            if (!button.target.empty()) board.edges.insert({scene, button.target});
        written = picture->Image().save(QString::fromStdString(dir + "/" + shot.file), "PNG") && written;
        board.pictures.push_back(std::move(shot));
    });

    try {
        doc.OnOpenDocument(path);
        if (!doc.OnOpenDocument(path)) {
            err << "Vistrel: the presentation cannot be read: " << path << "\n";
            return kExitScriptError;
        }
        for (CVRect* object : doc.Objects())
            if (dynamic_cast<CVScene*>(object)) board.scenes.push_back(object->Name());
        if (doc.startToken_ >= 0) {
            if (const CToken* start = doc.Reader().Seek(doc.startToken_)) board.start = start->text;
        }
        doc.run_.automatic = true;
        std::srand(kExportSeed);
        run.NewRun();
        interpreter.StartPresentation();
        interpreter.ContinuePlayback();
        run.Drain();
        for (const std::string& scene : board.scenes) {
            if (started.count(scene)) continue;
            run.NewRun();
            run.Visit(scene);
        }
    } catch (const ScriptAbandoned&) {
        // The report has written the error to standard error.
        return kExitScriptError;
    }
    if (!WriteFileAtomically(std::filesystem::path(dir) / "storyboard.json", board.ToJson()) || !written) {
        err << "Vistrel: cannot write the pictures into " << dir << "\n";
        return kExitScriptError;
    }
    return 0;
}
