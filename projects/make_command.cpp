/*
 * Runs the Make from the command line. It checks for "--make SCRIPT" with an optional "--internet"
 * and fills a MakeRequest. It then runs MakeSetup, printing each progress caption as a line on the
 * error stream, prints the final message and maps the outcome to an exit code.
 */
#include "projects/make_command.h"

#include "projects/make_setup.h"

namespace {

// Progress lines on standard error, one per caption.
class StreamProgress : public MakeProgress {
public:
    explicit StreamProgress(std::ostream& out) : out_(out) {}
    void Step(const std::string& caption) override { out_ << caption << "\n"; }
    void CopyingFile(const std::string& fileName) override { out_ << CopyingCaption(fileName) << "\n"; }
    void PackagePercent(int percent) override { out_ << PackageCaption(percent) << "\n"; }

private:
    std::ostream& out_;
};

}  // namespace

bool IsMakeCommand(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "--make";
}

int RunMakeCommand(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder,
                   std::ostream& err, const std::filesystem::path& outputFolder) {
    // Example: {"--make", "demo.tvs", "--internet"} asks for the package too; any other third
    // argument, or any other count, is a usage error.
    const bool internet = arguments.size() == 3 && arguments[2] == "--internet";
    if (!IsMakeCommand(arguments) || (arguments.size() != 2 && !internet)) {
        err << "usage: Tavrin.exe --make SCRIPT [--internet]\n";
        return 1;
    }
    MakeRequest request;
    request.programFolder = programFolder;
    request.outputFolder = outputFolder;
    // Made absolute against the current folder, because MakeSetup looks for the media folder
    // relative to the script's parent folder.
    request.script = std::filesystem::absolute(arguments[1]);
    request.internet = internet;
    StreamProgress progress(err);
    const MakeResult result = MakeSetup(request, progress);
    err << result.FinalMessage() << "\n";
    switch (result.outcome) {
    case MakeOutcome::Created: return 0;
    case MakeOutcome::ScriptError: return kExitScriptError;
    // An incomplete Setup and a failed one both give 1.
    case MakeOutcome::Incomplete:
    case MakeOutcome::Failed: break;
    }
    return 1;
}
