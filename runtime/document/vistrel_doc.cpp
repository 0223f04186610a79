// The document's lookups, its two-phase open and the file names of the media it plays.
#include "runtime/document/vistrel_doc.h"

#include <filesystem>

#include "base/path_lookup.h"
#include "platform/message/message_display.h"
#include "runtime/document/runtime_strings.h"
#include "runtime/document/script_error.h"

namespace {

// The folder beside the program where a built setup keeps the presentation's files.
constexpr const char kSetupFolder[] = "Setup/Tavrin/";

// The search goes on after each replacement rather than from the beginning again, which gives
// the same text unless a folder name itself holds the placeholder; restarting would then never end.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// Only the extension B4 (any case) names a built-in picture; "intro.mp4" is a file.
bool IsBuiltInPicture(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && name.size() - dot == 3 &&
           (name[dot + 1] == 'B' || name[dot + 1] == 'b') && name[dot + 2] == '4';
}

// The separators of the script's text from index from on, made native; a web address (a word
// holding "://") keeps its slashes.
void MakeSeparatorsNative(std::string& text, size_t from) {
    constexpr char native = static_cast<char>(std::filesystem::path::preferred_separator);
    size_t wordStart = from;
    bool webAddress = false;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            wordStart = i + 1;
            webAddress = false;
            continue;
        }
        if (i == wordStart) {
            const size_t end = text.find_first_of(" \t", i);
            webAddress = text.substr(i, end == std::string::npos ? std::string::npos : end - i).find("://") !=
                         std::string::npos;
        }
        if (!webAddress && IsPathSeparator(c)) text[i] = native;
    }
}

std::string WithoutFinalSeparator(std::string path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

}  // namespace

bool CVistrelDoc::OnOpenDocument(const std::string& path) {
    if (firstOpen_) {
        firstOpen_ = false;
        startPath_ = path;
        return true;
    }
    const bool opened = reader_.OpenScriptOrCompiledData(path);
    // The grammar ignores MEDIA in compiled data, so the flag must be known before it runs.
    compiledData_ = reader_.IsCompiledData();
    return opened && ParseScript();
}

CVRect* CVistrelDoc::FindObject(const std::string& name) const { return objects_.At(FindIndex(name)); }

int32_t CVistrelDoc::FindIndex(const std::string& name) const {
    auto it = nameTable_.find(name);
    return it == nameTable_.end() ? -1 : it->second;
}

CVTextStyle* CVistrelDoc::FindTextStyle(const std::string& name) const {
    for (const auto& style : textStyles_) {
        if (style->name == name) return style;
    }
    return nullptr;
}

int32_t CVistrelDoc::FindScene(const std::string& identifier) const {
    auto it = sceneTable_.find(identifier);
    return it == sceneTable_.end() ? -1 : it->second;
}

int32_t CVistrelDoc::SceneMarkerOrError(const std::string& identifier) {
    const int32_t index = FindScene(identifier);
    if (index < 0) ScriptError(reader_, kStringSceneMarkerMissing, identifier);
    return index;
}

std::string CVistrelDoc::MediaFolderPath() const {
    const std::string start = WithForwardSlashes(startPath_);
    const size_t slash = start.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : start.substr(0, slash + 1);
    return folder + mediaFolder_ + "/";
}

std::string CVistrelDoc::ResolveMediaFile(const std::string& name) const {
    // Built-in pictures ("BGD.B4", "RNN.B4") are resources of the program, even when a file of
    // that name exists.
    if (IsBuiltInPicture(name)) return name;
    std::string found = FindExistingFile(MediaFolderPath(), name);
    if (found.empty()) found = FindExistingFile(programFolder_ + kSetupFolder, name);
    if (found.empty()) ShowMessage(RuntimeString(kStringResourceMissing), name);
    return found;
}

std::string CVistrelDoc::ExpandPath(const std::string& text) const {
    std::string result = text;
    size_t first = result.find("$MEDIA");
    if (first != std::string::npos) {
        ReplaceAll(result, "$MEDIA", WithoutFinalSeparator(MediaFolderPath()));
    } else if (first = result.find("$PATH"); first != std::string::npos) {
        ReplaceAll(result, "$PATH", WithoutFinalSeparator(programFolder_ + kSetupFolder));
    }
    // What follows a placeholder is a path that something must open as it stands.
    if (first != std::string::npos) MakeSeparatorsNative(result, first);
    return result;
}
