#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QTemporaryDir>
#include <QWidget>

#include "platform/mci/mci_interpreter.h"
#include "platform/mci/tests/media_test_support.h"
#include "runtime/interpreter/tests/interpreter_fixture.h"
#include "runtime/media/browser_environment.h"
#include "runtime/media/playing_media_maker.h"

// The test process's application, made ready for the embedded browser before it exists.
inline QApplication& MediaApplication() {
    static const bool prepared = [] {
        PrepareBrowserEnvironment();
        return true;
    }();
    (void)prepared;
    return media_test::Application();
}

// The media command layer as a test sees it: every command is logged with the alias replaced by
// "A" (aliases come from a process-wide counter), opens fail for files named "missing*", and each
// alias is "playing" from its play until its stop, close or End.
class FakeMci : public MciInterpreter {
public:
    FakeMci() : previous_(SetMciInterpreter(this)) {}
    ~FakeMci() override { SetMciInterpreter(previous_); }

    int SendString(std::string_view command, std::string& returnText, WindowHandle notifyWindow) override {
        returnText.clear();
        std::vector<std::string> words;
        std::string word;
        for (char c : command) {
            if (c == ' ') {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        if (!word.empty()) words.push_back(word);
        std::string logged(command);
        const std::string alias = words.size() > 1 ? (words[0] == "open" ? words[3] : words[1]) : "";
        if (!alias.empty()) logged.replace(logged.find(alias), alias.size(), "A");
        log.push_back(logged + (notifyWindow != 0 ? " to view" : ""));
        if (words[0] == "open") {
            if (words[1].rfind("missing", 0) == 0 || words[1].find("/missing") != std::string::npos)
                return 275;
            modes[alias] = "stopped";
            last = alias;
            opened.push_back(alias);
        } else if (words[0] == "play") {
            modes[alias] = "playing";
        } else if (words[0] == "pause") {
            modes[alias] = "paused";
        } else if (words[0] == "resume") {
            modes[alias] = "playing";
        } else if (words[0] == "stop") {
            modes[alias] = "stopped";
        } else if (words[0] == "close") {
            modes.erase(alias);
        } else if (words[0] == "status" && words[2] == "mode") {
            auto mode = modes.find(alias);
            if (mode == modes.end()) return 263;
            returnText = mode->second;
        } else if (words[0] == "status" && words[2] == "window") {
            returnText = windowAnswer;
        }
        return 0;
    }

    // The item opened last plays to its end.
    void End() { modes[last] = "stopped"; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::map<std::string, std::string> modes;
    std::string last;
    std::vector<std::string> opened;  // the aliases in the order of their opening
    std::string windowAnswer = "0";

private:
    MciInterpreter* previous_;
};

// The interpreter fixture with a document whose media objects play through the fake layer.
class MediaFixture : public InterpreterFixture {
protected:
    // The script as if started from a folder whose media folder holds the files named.
    void LoadPlaying(const std::string& script, const std::vector<std::string>& mediaFiles = {}) {
        std::filesystem::create_directories(MediaPath(""));
        for (const std::string& name : mediaFiles) std::ofstream(MediaPath(name)) << "media";
        MediaApplication();
        if (!widget) widget = std::make_unique<QWidget>();
        view.widget = widget.get();
        doc = std::make_unique<CVistrelDoc>();
        doc->SetMediaMaker(&maker);
        doc->OnOpenDocument(folder.path().toStdString() + "/show.tvs");
        interpreter = std::make_unique<Interpreter>(*doc, view, nullptr, clock);
        view.doc = doc.get();
        view.interpreter = interpreter.get();
        doc->Reader().SetErrorReport(&report);
        doc->Reader().OpenScriptText(script);
        ASSERT_TRUE(doc->ParseScript());
    }

    template <class T>
    T& Object(const std::string& name) {
        return *dynamic_cast<T*>(doc->FindObject(name));
    }

    std::string MediaPath(const std::string& name) const {
        return folder.path().toStdString() + "/Media/" + name;
    }

    QTemporaryDir folder;
    FakeMci mci;
    std::unique_ptr<QWidget> widget;
    PlayingMediaMaker maker;
};
