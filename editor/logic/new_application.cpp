/*
 * Creates a new application from a template: WriteNewApplication makes the media folder, reads and
 * fills the template, copies the files the filled template lists, and writes the script, returning
 * the message to show on failure. WriteScriptHandOver then passes the script's path to the project
 * manager through Msg.ini.
 */
#include "editor/logic/new_application.h"

#include "base/atomic_write.h"
#include "base/file_read.h"

#include <system_error>

namespace {

// Names in templates may use either separator.
std::filesystem::path NameAsPath(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return std::filesystem::path(name);
}

}  // namespace

std::filesystem::path TemplatePath(const std::filesystem::path& programFolder,
                                   const std::string& templateName) {
    // E.g. template Browser gives <program folder>/Templates/Browser.tvs.
    return programFolder / "Templates" / (templateName + ".tvs");
}

void CopyTemplateMedia(const std::filesystem::path& templatesFolder, const std::filesystem::path& mediaFolder,
                       const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::filesystem::path source = templatesFolder / NameAsPath(name);
        // The source keeps its subfolders under Templates while the target keeps only the file
        // name, so Media\a.bmp lands directly in the media folder as a.bmp.
        const std::filesystem::path target = mediaFolder / NameAsPath(name).filename();
        // A name ending in a separator has no file name and is skipped.
        if (target.filename().empty()) continue;
        std::error_code error;
        // symlink_status makes a link, even a dangling one, count as existing, so nothing is
        // written through it.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) continue;
        std::string bytes;
        // Media may be larger than a script, so the cap here is 64 templates' worth, 256 MiB.
        if (ReadWholeFile(source, bytes, kMaxTemplateSize * 64) != FileReadResult::Ok) continue;
        WriteFileAtomically(target, bytes);
    }
}

NewApplicationResult WriteNewApplication(const std::filesystem::path& programFolder,
                                         const std::string& templateName, const WizardValues& values,
                                         const std::filesystem::path& scriptPath, const std::tm& date) {
    std::error_code error;
    const std::filesystem::path mediaFolder = scriptPath.parent_path() / NameAsPath(values.media);
    std::filesystem::create_directories(mediaFolder, error);

    const std::filesystem::path templatePath = TemplatePath(programFolder, templateName);
    std::string text;
    if (ReadWholeFile(templatePath, text, kMaxTemplateSize) != FileReadResult::Ok)
        return {false, "Template file not found: " + templatePath.string()};

    const FilledTemplate filled = FillTemplate(text, values, date);
    CopyTemplateMedia(programFolder / "Templates", mediaFolder, filled.copyList);
    if (!WriteFileAtomically(scriptPath, filled.script))
        return {false, "Cannot write the script " + scriptPath.string() + "."};
    return {true, {}};
}

bool WriteScriptHandOver(const std::filesystem::path& programFolder, const std::string& scriptPath) {
    // A line break in the path would end the value early and hand over a wrong script.
    if (scriptPath.find_first_of("\r\n") != std::string::npos) return false;
    return WriteFileAtomically(programFolder / "Msg.ini", "[Msg]\nStr=" + scriptPath + "\n");
}
