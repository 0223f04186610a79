// The whole-script check for authors: what the runtime would only find one at a time, while the
// presentation plays, is found here at once from the token list and the declared objects.
#include "runtime/document/script_findings.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/path_lookup.h"
#include "runtime/document/runtime_strings.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vframe.h"
#include "runtime/objects/vscene.h"
#include "runtime/objects/vsound.h"
#include "script/token_kind.h"

namespace {

using Severity = ScriptFinding::Severity;

// The commands (and action values) that put the named object on the screen or play it.
bool ShowsObject(int32_t kind) {
    switch (kind) {
    case Kind::Button:
    case Kind::Click:
    case Kind::DoImage:
    case Kind::DoTextbox:
    case Kind::DoRandomImage:
    case Kind::DoSound:
    case Kind::DoAnim:
    case Kind::DoVideo:
    case Kind::DoBrowser:
    case Kind::DoPage:
    case Kind::DoProgram: return true;
    default: return false;
    }
}

// The attributes whose text names a media file, by the declaration they stand in.
bool NamesMediaFile(int32_t declaration, int32_t attribute) {
    switch (declaration) {
    case Kind::App: return attribute == Kind::ClickSound;
    case Kind::Frame: return attribute == Kind::Background;
    case Kind::Button:
    case Kind::Image:
    case Kind::Textbox:
        return attribute == Kind::Source || attribute == Kind::Roll || attribute == Kind::Active ||
               attribute == Kind::Sound;
    case Kind::Anim:
    case Kind::Sound: return attribute == Kind::Source;
    default: return false;
    }
}

// Only the extension B4 (any case) names a picture built into the program.
bool IsBuiltInPicture(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && name.size() - dot == 3 &&
           (name[dot + 1] == 'B' || name[dot + 1] == 'b') && name[dot + 2] == '4';
}

class Checker {
public:
    explicit Checker(CVistrelDoc& doc) : doc_(doc), reader_(doc.Reader()), tokens_(doc.Reader().Tokens()) {}

    std::vector<ScriptFinding> Run() {
        FindDeclarations();
        CheckMediaFiles();
        CheckNameUses();
        CheckScenes();
        CheckShownObjects();
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const ScriptFinding& a, const ScriptFinding& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        return std::move(findings_);
    }

private:
    int32_t KindAt(int32_t index) const {
        return index >= 0 && index < tokens_.Count() ? tokens_[index].kind : 0;
    }

    void Add(int32_t tokenIndex, Severity severity, std::string text) {
        ScriptFinding finding{0, 0, severity, std::move(text)};
        // Tokens read from TVData.bin have no place in a text.
        if (tokenIndex >= 0 && tokens_[tokenIndex].start > 0) {
            auto [line, column] = reader_.LineColumn(tokens_[tokenIndex].start);
            finding.line = line + 1;
            finding.column = column;
        }
        findings_.push_back(std::move(finding));
    }

    // The token of each NAME value, and where the DO section starts.
    void FindDeclarations() {
        for (int32_t i = 0; i + 2 < tokens_.Count(); ++i) {
            if (tokens_[i].kind == Kind::Less && KindAt(i + 1) == Kind::Do && doSection_ < 0) doSection_ = i;
            if (tokens_[i].kind == Kind::Name && KindAt(i + 1) == Kind::Equal &&
                KindAt(i + 2) == Kind::String)
                declared_.try_emplace(std::string(tokens_[i + 2].text), i + 2);
        }
        if (doSection_ < 0) doSection_ = tokens_.Count();
    }

    int32_t DeclarationToken(const std::string& name) const {
        auto it = declared_.find(name);
        return it == declared_.end() ? -1 : it->second;
    }

    void CheckMediaFiles() {
        const std::string folder = doc_.MediaFolderPath();
        int32_t declaration = 0;
        for (int32_t i = 0; i + 2 < doSection_; ++i) {
            const int32_t kind = tokens_[i].kind;
            if (kind == Kind::Less) declaration = KindAt(i + 1);
            if (!NamesMediaFile(declaration, kind) || KindAt(i + 1) != Kind::Equal ||
                KindAt(i + 2) != Kind::String)
                continue;
            const std::string name(tokens_[i + 2].text);
            if (name.empty() || IsBuiltInPicture(name) || !FindExistingFile(folder, name).empty()) continue;
            Add(i + 2, Severity::Error, "media file not found in " + folder + ": " + name);
        }
    }

    // The token of the object name after the command kind at index, or -1. Commands and the
    // action values of the DO section write the name as a word; ACTION and ROLLACTION of a
    // declaration write it as a text. "SCENE ( name" is a scene's marker, no use of the name.
    int32_t NameTokenAfter(int32_t index) const {
        if (KindAt(index) == Kind::Scene || KindAt(index + 1) != Kind::LeftParen) return -1;
        if (KindAt(index + 2) == Kind::Identifier) return index + 2;
        const int32_t attribute = KindAt(index - 2);
        const bool actionValue =
            KindAt(index - 1) == Kind::Equal && (attribute == Kind::Action || attribute == Kind::RollAction);
        return actionValue && KindAt(index + 2) == Kind::String ? index + 2 : -1;
    }

    void CheckNameUses() {
        for (int32_t i = 0; i < tokens_.Count(); ++i) {
            const int32_t at = NameTokenAfter(i);
            if (at < 0) continue;
            const int32_t kind = tokens_[i].kind;
            const std::string name(tokens_[at].text);
            if (ShowsObject(kind)) shown_.insert(name);
            CVRect* object = doc_.FindObject(name);
            if (!object) {
                Add(at, Severity::Error, RuntimeString(kStringObjectNotFound) + " " + name);
            } else if ((kind == Kind::DoHalt || kind == Kind::DoRewind) &&
                       !dynamic_cast<CVAnimation*>(object) && !dynamic_cast<CVSound*>(object)) {
                Add(at, Severity::Error, RuntimeString(kStringNotAnimation) + " " + name);
            }
        }
    }

    // The scenes a scene's list can lead to: its DoScene commands and actions, and the DoScene
    // actions of the buttons it shows.
    std::vector<std::string> SceneTargets(int32_t marker) const {
        std::vector<std::string> targets;
        for (int32_t i = marker + 1; i < tokens_.Count(); ++i) {
            const int32_t kind = tokens_[i].kind;
            if (kind == Kind::Scene && KindAt(i + 1) == Kind::LeftParen) break;
            const int32_t at = NameTokenAfter(i);
            if (at < 0) continue;
            const std::string name(tokens_[at].text);
            if (kind == Kind::DoScene) targets.push_back(name);
            if (!ShowsObject(kind)) continue;
            if (auto* button = dynamic_cast<CVButton*>(doc_.FindObject(name))) {
                if (button->action_ == Kind::DoScene) targets.push_back(button->actionArgument_);
                if (button->rollAction_ == Kind::DoScene) targets.push_back(button->rollActionArgument_);
            }
        }
        return targets;
    }

    void CheckScenes() {
        std::unordered_set<std::string> reached;
        if (doc_.startToken_ >= 0) {
            std::vector<std::string> pending{std::string(tokens_[doc_.startToken_].text)};
            while (!pending.empty()) {
                std::string scene = std::move(pending.back());
                pending.pop_back();
                const int32_t marker = doc_.FindScene(scene);
                if (marker < 0 || !reached.insert(scene).second) continue;
                for (std::string& target : SceneTargets(marker)) pending.push_back(std::move(target));
            }
        }
        for (int32_t i = 0; i < doc_.Objects().Count(); ++i) {
            const CVRect* object = doc_.ObjectAt(i);
            if (!dynamic_cast<const CVScene*>(object)) continue;
            const std::string& name = object->Name();
            const int32_t marker = doc_.FindScene(name);
            if (marker < 0) {
                Add(DeclarationToken(name), Severity::Error,
                    RuntimeString(kStringSceneMarkerMissing) + " " + name);
            } else if (!reached.count(name)) {
                Add(marker, Severity::Warning, "scene " + name + " is never reached from the start scene");
            }
        }
    }

    void CheckShownObjects() {
        for (int32_t i = 0; i < doc_.Objects().Count(); ++i) {
            const CVRect* object = doc_.ObjectAt(i);
            // Frames show with their scenes, and scenes are reached rather than shown.
            if (dynamic_cast<const CVScene*>(object) || dynamic_cast<const CVFrame*>(object)) continue;
            const std::string& name = object->Name();
            if (name.empty() || shown_.count(name)) continue;
            Add(DeclarationToken(name), Severity::Warning, name + " is declared but no command shows it");
        }
    }

    CVistrelDoc& doc_;
    CScriptReader& reader_;
    const CCursorArray<CToken>& tokens_;
    std::unordered_map<std::string, int32_t> declared_;
    std::unordered_set<std::string> shown_;
    int32_t doSection_ = -1;
    std::vector<ScriptFinding> findings_;
};

}  // namespace

std::optional<std::vector<ScriptFinding>> FindScriptProblems(const std::string& path,
                                                             std::string* unreadable) {
    CVistrelDoc doc;
    // The first open only takes the path as the start path, where the media folder is found.
    doc.OnOpenDocument(path);
    RecordingErrorReport report;
    doc.Reader().SetErrorReport(&report);
    if (!doc.Reader().OpenScriptOrCompiledData(path)) {
        const FileReadResult read = doc.Reader().OpenResult();
        if (unreadable) {
            *unreadable = read != FileReadResult::Ok
                              ? "cannot read " + path + ": " + std::string(FileReadMessage(read))
                              : "not a valid compiled data file: " + path;
        }
        return std::nullopt;
    }
    doc.compiledData_ = doc.Reader().IsCompiledData();
    doc.ParseScript();
    // After an error the grammar stopped: what it did not read would show as false findings.
    if (report.HasError()) {
        std::vector<ScriptFinding> findings;
        for (const ScriptDiagnostic& d : report.errors)
            findings.push_back({d.line, d.column, Severity::Error, d.message});
        return findings;
    }
    return Checker(doc).Run();
}
