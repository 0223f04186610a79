/*
 * Carries out the Make in a fixed order. It cleans the Setup folder, empties and recreates its
 * Media folder, compiles the script into TVData.bin and copies the project's media tree. It then
 * copies the two program files as the project's executable and Setup.exe, writes Setup.ini and,
 * when asked, packs the Setup folder as the Internet version. Problems pile up in result.problems
 * and most steps go on after one; only a linked Setup folder, or a script that cannot be read or
 * has an error, stops the Make early. Every return first sends kManagerTitle as the last caption,
 * and FinalMessage turns the outcome and problems into the text the user sees.
 */
#include "projects/make_setup.h"

#include <optional>
#include <system_error>

#include "base/path_lookup.h"
#include "projects/internet_package_builder.h"
#include "projects/media_folder.h"
#include "projects/setup_files.h"
#include "projects/setup_ini.h"
#include "script/owner_text.h"
#include "script/script_reader.h"

namespace fs = std::filesystem;

namespace {

// A final message lists at most this many problems; a media folder full of unreadable files must
// not make a message box taller than the screen.
constexpr std::size_t kMaxListedProblems = 12;

// Records a failed copy as a problem instead of stopping the Make.
void CopyProgram(const fs::path& from, const fs::path& to, Problems& problems) {
    std::string error;
    if (!CopyWholeFile(from, to, error)) problems.push_back(error);
}

// Steps 3 and 4: the script into P/Setup/TVData.bin. The name of the project's media folder, or
// nullopt when the Make cannot go on.
std::optional<std::string> Compile(const fs::path& script, const fs::path& data, MakeResult& result) {
    CScriptReader reader;
    RecordingErrorReport report;
    reader.SetErrorReport(&report);
    // A script that cannot be opened fails the Make; one with a syntax error ends it as
    // ScriptError, keeping only the first error.
    if (!reader.OpenScript(script.string(), false)) {
        result.outcome = MakeOutcome::Failed;
        result.problems = {"cannot read " + script.string() + ": " +
                           std::string(FileReadMessage(reader.OpenResult()))};
        return std::nullopt;
    }
    if (report.HasError()) {
        result.outcome = MakeOutcome::ScriptError;
        result.problems = {report.errors.front().Text()};
        return std::nullopt;
    }
    OwnerText() = kSuiteOwnerText;
    if (!reader.WriteTokens(data.string(), true))
        result.problems.push_back(data.string() + " cannot be written");
    return MediaFolderName(reader);
}

}  // namespace

std::string CopyingCaption(const std::string& fileName) { return "Copying " + fileName; }

std::string PackageCaption(int percent) { return "Internet version: " + std::to_string(percent) + "%"; }

MakeResult MakeSetup(const MakeRequest& request, MakeProgress& progress) {
    MakeResult result;
    const fs::path& p = request.programFolder;
    // An empty output folder means the program folder itself.
    const fs::path& out = request.outputFolder.empty() ? p : request.outputFolder;
    const fs::path setup = out / "Setup";
    const fs::path media = setup / "Media";
    // Example: a script "/proj/Demo.tvs" gives the title "Demo" and the executable Setup/Demo.exe.
    const std::string title = request.script.stem().string();
    result.executable = setup / (title + ".exe");

    progress.Step("Cleaning " + setup.string());
    // Checked before anything is deleted, so nothing is deleted through a linked Setup folder.
    if (IsLink(setup)) {
        result.problems = {setup.string() + " is a link; Make does not write through it"};
        progress.Step(kManagerTitle);
        return result;
    }
    std::error_code ignored;
    // The Media folder is removed and recreated separately just below.
    if (fs::is_directory(setup, ignored)) DeleteFilesIn(setup, result.problems);

    progress.Step("Cleaning " + media.string());
    RemoveTree(media, result.problems);
    MakePath(media, result.problems);

    progress.Step("Compiling " + request.script.string());
    const std::optional<std::string> mediaName = Compile(request.script, setup / "TVData.bin", result);
    if (!mediaName) {
        progress.Step(kManagerTitle);
        return result;
    }

    progress.Step("Copying resources");
    // The media folder's name comes from the script and is resolved relative to the script's own
    // folder.
    const fs::path source = request.script.parent_path() / WithForwardSlashes(*mediaName);
    const fs::path root = fs::weakly_canonical(source, ignored);
    CopyTree(
        source, media, root, [&](const std::string& name) { progress.CopyingFile(name); }, result.problems);

    progress.Step("Creating executable " + result.executable.string());
    CopyProgram(p / "Tavrin.lon", result.executable, result.problems);
    progress.Step("Creating Setup.exe " + (setup / "Setup.exe").string());
    CopyProgram(p / "Tavrin.lom", setup / "Setup.exe", result.problems);

    std::string error;
    if (!WriteSetupIni(setup / "Tavrin" / "Setup.ini", title, error)) result.problems.push_back(error);

    // The package is built from the finished Setup folder, so this step must follow every copy; if
    // it fails, it only adds a problem.
    if (request.internet) {
        const PackageBuildResult package = BuildInternetPackage(
            setup, title, out / "Internet", [&](int percent) { progress.PackagePercent(percent); });
        if (!package.ok) result.problems.push_back("the Internet version: " + package.error);
    }

    progress.Step(kManagerTitle);
    // Any recorded problem, even from a step that went on, makes the Make Incomplete.
    result.outcome = result.problems.empty() ? MakeOutcome::Created : MakeOutcome::Incomplete;
    return result;
}

std::string MakeResult::FinalMessage() const {
    switch (outcome) {
    case MakeOutcome::Created:
        return "Setup created. To start your program double click on " + executable.string() + ".";
    case MakeOutcome::ScriptError: return problems.empty() ? "Syntax error" : problems.front();
    // With no recorded problem, the message ends right after the colon.
    case MakeOutcome::Failed: return "Setup not created: " + (problems.empty() ? "" : problems.front());
    case MakeOutcome::Incomplete: break;
    }
    std::string text = "Setup incomplete. " + executable.string() + " may not work until these are mended:";
    // Example: with 15 problems, the first 12 are listed, followed by "... and 3 more".
    for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i) text += "\n" + problems[i];
    if (problems.size() > kMaxListedProblems) {
        text += "\n... and " + std::to_string(problems.size() - kMaxListedProblems) + " more";
    }
    return text;
}
