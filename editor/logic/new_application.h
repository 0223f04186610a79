#pragma once

// What the wizard does once the author chose a kind of application, filled in page two and picked
// where to save: make the media folder beside the script, fill the template, copy the template's
// media (never over an existing file) and write the script.

#include "editor/logic/template_fill.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <string>

struct ApplicationKind {
    const char* caption;
    const char* bitmap;
    const char* templateName;  // the template file is this name + ".tvs" in "Templates"
};

inline constexpr std::array<ApplicationKind, 9> kApplicationKinds = {{
    {"Standard Application", "STANDARD", "Template"},
    {"Internet Browser", "NET", "Browser"},
    {"Presentation", "PRESENT", "Presentation"},
    {"Picture Book", "PICTURE", "PictureBook"},
    {"On-line Help", "HELP", "OnlineHelp"},
    {"Slide Show", "SLIDE", "SlideShow"},
    {"Curriculum Vitae", "BULB", "Resume"},
    {"Cartoon Strip", "CARTOON", "Cartoon"},
    {"Puzzle", "PUZZLE", "Puzzle"},
}};

std::filesystem::path TemplatePath(const std::filesystem::path& programFolder,
                                   const std::string& templateName);

struct NewApplicationResult {
    bool ok = false;
    std::string error;  // the message to show when not ok
};

// Templates are small; a larger file is not a template.
inline constexpr std::uint64_t kMaxTemplateSize = 4u << 20;

NewApplicationResult WriteNewApplication(const std::filesystem::path& programFolder,
                                         const std::string& templateName, const WizardValues& values,
                                         const std::filesystem::path& scriptPath, const std::tm& date);

// Copies each listed file of templatesFolder into mediaFolder under its last path component,
// leaving any file already there alone; a file that cannot be copied is skipped.
void CopyTemplateMedia(const std::filesystem::path& templatesFolder, const std::filesystem::path& mediaFolder,
                       const std::vector<std::string>& names);

// The hand-over to the project manager: "Msg.ini" in the program folder, rewritten whole with
// [Msg] Str = the script's path. False when it cannot be written.
inline constexpr int kAddProjectCommand = 3026;
inline constexpr const char* kProjectManagerTitle = "Tavrin Projects";
bool WriteScriptHandOver(const std::filesystem::path& programFolder, const std::string& scriptPath);
