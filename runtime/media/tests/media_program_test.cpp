// Programs: started without a shell, the desktop's program for "$DEFAULT", the "Runtime error" texts.
#include <gmock/gmock.h>

#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "media_fixture.h"
#include "runtime/media/media_program.h"

namespace {

using ::testing::ElementsAre;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    // had_ is recorded because qgetenv gives the same empty value for an unset variable and an
    // empty one; the destructor unsets a variable that did not exist before.
    ScopedEnv(const char* name, const std::string& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

class Programs : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        root = folder.path().toStdString();
        // A program that writes its arguments, one a line, into the file named after it.
        for (const std::string name : {"opener", "browser", "tool"}) {
            const std::string path = root + "/" + name + ".sh";
            std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << root << "/"
                                << name << ".tmp\"\nmv \"" << root << "/" << name << ".tmp\" \"" << root
                                << "/" << name << ".out\"\n";
            // owner_all includes execute permission, which is needed because the program is
            // started directly and not through a shell.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
        // The desktop: the opener for plain texts, the browser for web addresses.
        std::filesystem::create_directories(root + "/config");
        std::filesystem::create_directories(root + "/data/applications");
        // The XDG variables set below point the desktop lookup here: plain text opens with
        // opener.sh and http addresses with browser.sh, each receiving the path or address as %f.
        std::ofstream(root + "/config/mimeapps.list")
            << "[Default Applications]\ntext/plain=opener.desktop\nx-scheme-handler/http=browser.desktop\n";
        for (const std::string name : {"opener", "browser"}) {
            std::ofstream(root + "/data/applications/" + name + ".desktop")
                << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << root << "/" << name
                << ".sh %f\n";
        }
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", root + "/config"));
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", root + "/data"));
        // A folder that does not exist keeps system-wide defaults from answering instead of these.
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_CONFIG_DIRS", root + "/none"));
        LoadPlaying(Script("<PROGRAM NAME = \"p\" SOURCE = \"x\">", "SCENE(s1) WAIT",
                           "<APP NAME = \"t\">\n<SCENE NAME = \"s1\">"));
    }

    // Runs the program object with these fields.
    void Run(const std::string& source, const std::string& parameter) {
        // The fields are set directly, so each test runs any source and parameter without a new
        // script.
        auto& program = Object<MediaProgram>("p");
        program.source_ = source;
        program.parameter_ = parameter;
        program.RunProgram();
    }

    // The lines the named helper program wrote; empty when it did not run within a few seconds.
    std::vector<std::string> Output(const std::string& name) {
        const std::string path = root + "/" + name + ".out";
        // The file is polled every 10 ms for at most 10 seconds; if .out never appears, the stream
        // fails to open and the result is empty.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < end) QThread::msleep(10);
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string root;

private:
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

TEST_F(Programs, AProgramThatCannotStartShowsTheRuntimeErrorWithItsCommandLine) {
    // The error text joins source and parameter with a space: "root/nothing a b".
    Run(root + "/nothing", "a b");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Runtime error");
    EXPECT_EQ(messages[0].second, "The specified file was not found. (" + root + "/nothing a b)");
}

TEST_F(Programs, TheParameterIsSplitLikeACommandLineButNeverByAShell) {
    // Quotes group "two words" into one argument, while $(touch …) and ";" arrive as plain words.
    // The absent planted file shows that no shell ran them.
    Run(root + "/tool.sh", "\"two words\" $(touch " + root + "/planted) ; b");
    EXPECT_THAT(Output("tool"), ElementsAre("two words", "$(touch", root + "/planted)", ";", "b"));
    EXPECT_FALSE(std::filesystem::exists(root + "/planted"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Programs, DefaultOpensADocumentWithItsProgramAndAnAddressWithTheBrowser) {
    const std::string document = root + "/a note.txt";
    std::ofstream(document) << "text";
    // The space in "a note.txt" must not split the path: opener receives one argument.
    Run("$DEFAULT", document);
    EXPECT_THAT(Output("opener"), ElementsAre(document));
    // The scheme in mixed case still reaches the browser.
    Run("$DEFAULT", "hTTp://example.org/page");
    EXPECT_THAT(Output("browser"), ElementsAre("hTTp://example.org/page"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Programs, DefaultForADocumentWithoutAProgramIsAFileNotFound) {
    // The reported command line keeps "$DEFAULT" as the source, not a resolved program.
    Run("$DEFAULT", root + "/missing.txt");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "The specified file was not found. ($DEFAULT " + root + "/missing.txt)");
}

}  // namespace
