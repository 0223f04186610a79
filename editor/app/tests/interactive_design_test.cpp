/*
 * Checks the Interactive Design command: it asks whether to save a modified script, starts the
 * runtime file from the program folder with the script path as its argument, and reports why a
 * start failed. Runtime writes that file into the fixture's temporary program folder. Message
 * boxes are answered by AnswerBoxes, which chains one timer per expected box.
 */
#include "editor/app/editor_window.h"
#include "editor/app/script_view.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Answers each message box in turn with its button, recording the texts.
void AnswerBoxes(std::vector<QMessageBox::StandardButton> buttons, QStringList* texts) {
    // Each box is answered from a timer that fires inside that box's modal loop.
    QTimer::singleShot(0, [buttons, texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        *texts << box->text();
        // The next answer is queued before this click, because the click can lead straight to the
        // next box, whose loop must find a timer already pending.
        if (buttons.size() > 1) AnswerBoxes({buttons.begin() + 1, buttons.end()}, texts);
        box->button(buttons.front())->click();
    });
}

class InteractiveDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_application::Get<QApplication>("editor_app_tests");
        window_ = std::make_unique<EditorWindow>(Folder());
        window_->show();
    }
    void TearDown() override {
        window_->close();
        window_.reset();
    }
    fs::path Folder() const { return fs::path(dir_.path().toStdString()); }
    ScriptView* Open(const fs::path& path) {
        Write(path, "<APPLICATION>\r\n");
        EXPECT_TRUE(window_->OpenScript(path));
        return window_->ActiveView();
    }
    void Runtime(const std::string& content) {
        Write(Folder() / "Vistrel.dll", content);
        // owner_all includes the owner's execute permission, so the file can be started.
        fs::permissions(Folder() / "Vistrel.dll", fs::perms::owner_all);
    }

    QTemporaryDir dir_;
    std::unique_ptr<EditorWindow> window_;
};

TEST_F(InteractiveDesignTest, SavesWhenAskedAndPassesAPathWithBlanksWhole) {
    const fs::path shows = Folder() / "My  Shows";
    fs::create_directories(shows);
    const fs::path received = Folder() / "received.txt";
    // The runtime stand-in records how many arguments it got and what they were.
    Runtime("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$*\" > '" + received.string() + ".part'\nmv '" +
            received.string() + ".part' '" + received.string() + "'\n");
    ScriptView* view = Open(shows / "demo show.tvs");
    view->moveCursor(QTextCursor::End);
    view->insertPlainText("<LEARN>\n");

    QStringList texts;
    AnswerBoxes({QMessageBox::Yes}, &texts);
    window_->Action("InteractiveDesign")->trigger();
    EXPECT_EQ(texts, QStringList{"Save script first?"});
    EXPECT_EQ(Read(shows / "demo show.tvs"), "<APPLICATION>\r\n<LEARN>\r\n");
    EXPECT_FALSE(view->document()->isModified());

    // Polls up to 200 times at 20 ms, about four seconds, until the started process has written
    // the file.
    for (int i = 0; i < 200 && !fs::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A count of 1 means the path, with its two blanks, arrived as one argument.
    EXPECT_EQ(Read(received), "1|" + (shows / "demo show.tvs").string());
}

TEST_F(InteractiveDesignTest, NoKeepsTheFileAndStartErrorsAreShownByCause) {
    ScriptView* view = Open(Folder() / "demo.tvs");
    view->insertPlainText("// unsaved\n");
    QStringList texts;
    AnswerBoxes({QMessageBox::No, QMessageBox::Ok}, &texts);
    // No leaves the script on disk as it was, and a runtime file that is absent is reported by the
    // not-found message.
    window_->Action("InteractiveDesign")->trigger();  // no runtime in the program folder
    EXPECT_EQ(texts, (QStringList{"Save script first?", "The specified file was not found."}));
    EXPECT_EQ(Read(Folder() / "demo.tvs"), "<APPLICATION>\r\n");

    view->document()->setModified(false);
    // A file that exists but is not a program brings the reinstall message instead.
    Runtime("not a program");
    texts.clear();
    AnswerBoxes({QMessageBox::Ok}, &texts);
    window_->Action("InteractiveDesign")->trigger();
    EXPECT_EQ(texts, QStringList{"Tavrin runtime not found. Please reinstall Multimedia Tavrin."});
}

}  // namespace
