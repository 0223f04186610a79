#pragma once

// Make: turns a project into a Setup folder in the project manager's folder P:
//   P/Setup/TVData.bin         the script compiled
//   P/Setup/Media/...          a copy of the project's media folder
//   P/Setup/TITLE.exe          a copy of P/Tavrin.lon (the runtime)
//   P/Setup/Setup.exe          a copy of P/Tavrin.lom (the installer)
//   P/Setup/Tavrin/Setup.ini   the installer's settings (the folder must exist)
//   P/Internet/TITLE.tvi       with the Internet option: the package of the Setup folder
// Each Make first empties P/Setup of the previous project's files and media. Nothing outside
// P/Setup and P/Internet is written or deleted, and no link is followed to get there.

#include <filesystem>
#include <string>
#include <vector>

// What the project manager shows in its caption while a Make runs.
class MakeProgress {
public:
    virtual ~MakeProgress() = default;
    // A step begins: the step name, a blank and its detail ("Cleaning /opt/tavrin/Setup"); the
    // last call is the window title again.
    virtual void Step(const std::string& caption) = 0;
    // Command 1425: a media file is about to be copied.
    virtual void CopyingFile(const std::string& fileName) = 0;
    // Command 1225: the share of the Internet package written so far.
    virtual void PackagePercent(int percent) = 0;
};

// The captions of the two commands: "Copying NAME" and "Internet version: N%".
std::string CopyingCaption(const std::string& fileName);
std::string PackageCaption(int percent);

inline constexpr char kManagerTitle[] = "Tavrin Projects";

struct MakeRequest {
    std::filesystem::path programFolder;  // P
    std::filesystem::path script;         // the project's script
    bool internet = false;                // also build the Internet package
    // Where Setup/ and Internet/ are written; P when empty. An installed P is read-only, so its
    // Make writes into the user's folder while Tavrin.lon and Tavrin.lom still come from P.
    std::filesystem::path outputFolder{};
};

enum class MakeOutcome {
    Created,      // every file is in place
    Incomplete,   // the Setup folder was made but problems lists what is missing
    ScriptError,  // the script has a lexical error (problems holds "line.column message")
    Failed,       // nothing was made (problems holds the reason)
};

struct MakeResult {
    MakeOutcome outcome = MakeOutcome::Failed;
    std::filesystem::path executable;  // P/Setup/TITLE.exe
    std::vector<std::string> problems;

    // The message shown at the end: "Setup created. To start your program double click on X."
    // or, when something went wrong, what did.
    std::string FinalMessage() const;
};

MakeResult MakeSetup(const MakeRequest& request, MakeProgress& progress);
