/*
 * Builds the command lines the project manager uses to start other programs, and finds its help
 * file and a tutorial on mounted media. Most functions only compose strings or paths from their
 * arguments. ToolCommandLines and FindTutorial also check which files exist.
 */
#include "projects/launch_lines.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string RuntimeCommandLine(const fs::path& programFolder, const std::string& script) {
    // Only the script is quoted, so a script path with blanks stays one argument.
    return (programFolder / "Vistrel.dll").string() + " " + Quoted(script);
}

std::string EditorCommandLine(const std::string& editor, const std::string& script) {
    return editor + " " + Quoted(script);
}

// Lower-cases ASCII letters only, and changes the caller's string whether or not the name matches.
bool LowerEditorNamesTavrinEd(std::string& editor) {
    std::transform(editor.begin(), editor.end(), editor.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return editor.find("tavrined") != std::string::npos;
}

std::string AviCommandLine(const std::string& aviSetting, const fs::path& programFolder) {
    // The match is case-sensitive and may occur anywhere in the setting; when it does, the
    // setting's own path and any extra text are replaced.
    if (aviSetting.find("Reelcraft.exe") != std::string::npos)
        return (programFolder / "Reelcraft.exe").string();
    return aviSetting;
}

std::vector<std::string> ToolCommandLines(const fs::path& programFolder) {
    std::vector<std::string> lines;
    for (const char* tool : {"Trackle.exe", "Rectangle.exe"}) {
        std::error_code ignored;
        // A tool whose status cannot be read counts as missing.
        if (fs::is_regular_file(programFolder / tool, ignored))
            lines.push_back((programFolder / tool).string());
    }
    return lines;
}

fs::path HelpFile(const fs::path& programFolder) { return programFolder / "Manual" / "Help.html"; }

std::optional<fs::path> FindTutorial(const std::vector<fs::path>& mediaFolders) {
    for (const fs::path& folder : mediaFolders) {
        const fs::path tutorial = folder / "Setup" / "Tutorial.exe";
        std::error_code ignored;
        if (fs::is_regular_file(tutorial, ignored)) return tutorial;
    }
    return std::nullopt;
}
