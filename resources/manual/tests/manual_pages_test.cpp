// The manuals as the build leaves them in the program folder: every picture and local link of a
// page resolves, every picture is a readable image, and every program's help command finds its
// page.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/shell/manual_files.h"
#include "projects/launch_lines.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = TAVRIN_BIN_DIR;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The problems of one page: references that do not resolve and pictures that cannot be read.
std::vector<std::string> PageProblems(const fs::path& page) {
    std::vector<std::string> problems;
    const std::string html = ReadText(page);
    if (html.empty()) return {"the page is missing or empty"};

    std::set<std::string> ids;
    const std::regex idPattern(R"re(\bid="([^"]+)")re");
    for (std::sregex_iterator it(html.begin(), html.end(), idPattern), end; it != end; ++it)
        ids.insert((*it)[1]);

    const std::regex reference(R"re(\b(src|href)="([^"]*)")re");
    for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it) {
        const std::string kind = (*it)[1];
        const std::string target = (*it)[2];
        if (target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0 ||
            target.rfind("mailto:", 0) == 0)
            continue;
        const size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        if (file.empty()) {
            if (!ids.count(target.substr(hash + 1))) problems.push_back("no anchor for " + target);
            continue;
        }
        const fs::path resolved = page.parent_path() / file;
        if (!fs::is_regular_file(resolved)) {
            problems.push_back("missing " + target);
        } else if (kind == "src" && QImage(QString::fromStdString(resolved.string())).isNull()) {
            problems.push_back("unreadable picture " + target);
        }
    }
    return problems;
}

}  // namespace

TEST(ManualPages, EveryPictureAndLocalLinkResolves) {
    for (const fs::path& page : {ManualFile(kBin), AnimatorManualFile(kBin)}) {
        SCOPED_TRACE(page.string());
        EXPECT_EQ(PageProblems(page), std::vector<std::string>{});
    }
}

TEST(ManualPages, ThePageCheckFindsBrokenReferences) {
    const fs::path folder = fs::temp_directory_path() / "manual_pages_test";
    fs::create_directories(folder);
    {
        std::ofstream(folder / "page.html")
            << "<h2 id=\"here\">x</h2><a href=\"#here\">ok</a><a href=\"#gone\">x</a>"
               "<img src=\"none.png\"><img src=\"bad.png\"><a href=\"page.html#x\">";
        std::ofstream(folder / "bad.png") << "not a picture";
    }
    EXPECT_EQ(
        PageProblems(folder / "page.html"),
        (std::vector<std::string>{"no anchor for #gone", "missing none.png", "unreadable picture bad.png"}));
    fs::remove_all(folder);
}

TEST(ManualPages, EveryProgramsHelpCommandFindsItsPage) {
    // TavrinEd, Vistrel's information box and Rectangle open the manual, Tavrin its help file,
    // Reelcraft its own help.
    for (const fs::path& page : {ManualFile(kBin), HelpFile(kBin), AnimatorManualFile(kBin)}) {
        EXPECT_TRUE(fs::is_regular_file(page)) << page;
    }
}
