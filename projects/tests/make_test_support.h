#pragma once

// A project manager's folder and projects on disk for the Make tests.

#include <filesystem>
#include <string>
#include <vector>

#include "base/tests/scratch_folder.h"
#include "projects/make_setup.h"

namespace make_test {

namespace fs = std::filesystem;
using base_test::FileText;
using base_test::WriteText;

inline const std::string kRuntimeBytes = "#!/bin/sh\necho runtime\n";
inline const std::string kInstallerBytes = "#!/bin/sh\necho installer\n";

// P with Tavrin.lon, Tavrin.lom (executable), Setup/Tavrin and Internet.
inline void MakeProgramFolder(const fs::path& p) {
    fs::create_directories(p / "Setup" / "Tavrin");
    fs::create_directories(p / "Internet");
    WriteText(p / "Tavrin.lon", kRuntimeBytes);
    WriteText(p / "Tavrin.lom", kInstallerBytes);
    for (const char* name : {"Tavrin.lon", "Tavrin.lom"}) {
        fs::permissions(p / name, fs::perms::owner_exec, fs::perm_options::add);
    }
}

// A script declaring its media folder (none when media is empty) and the files of that folder.
inline fs::path MakeProject(const fs::path& folder, const std::string& title, const std::string& media,
                            const std::vector<std::string>& files) {
    fs::create_directories(folder);
    const std::string header = media.empty() ? "" : " MEDIA = \"" + media + "\"";
    const fs::path script = folder / (title + ".tvs");
    WriteText(script, "<APPLICATION NAME = \"" + title + "\"" + header + ">\r\n<LEARN>\r\n</LEARN>\r\n");
    const fs::path mediaFolder = folder / (media.empty() ? "Media" : media);
    for (const std::string& file : files) {
        fs::create_directories((mediaFolder / file).parent_path());
        WriteText(mediaFolder / file, "bytes of " + file);
    }
    return script;
}

// Records every caption of a Make.
class RecordingProgress : public MakeProgress {
public:
    void Step(const std::string& caption) override { captions.push_back(caption); }
    void CopyingFile(const std::string& fileName) override { captions.push_back(CopyingCaption(fileName)); }
    void PackagePercent(int percent) override { captions.push_back(PackageCaption(percent)); }
    std::vector<std::string> captions;
};

inline MakeResult Make(const fs::path& p, const fs::path& script, bool internet = false) {
    RecordingProgress progress;
    return MakeSetup({p, script, internet}, progress);
}

}  // namespace make_test
