// The round trip of Interactive Design: the runtime's layout mode writes the script back and the
// editor's change watch offers to reload it. Both sides run in this process on one file.

#include "editor/app/editor_window.h"
#include "editor/app/script_view.h"
#include "platform/message/message_display.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/layout/layout_mode.h"
#include "script/error_report.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

const char kScript[] =
    "<APPLICATION NAME = \"Round trip\">\r\n<LEARN>\r\n<FRAME NAME = \"base\" SIZE = 640, 480>\r\n"
    "<SCENE NAME = \"Intro\">\r\n<BUTTON NAME = \"Go\" POS = 10, 10 SIZE = 100, 40 TEXT = \"Go\">\r\n"
    "</FRAME>\r\n</LEARN>\r\n<DO>\r\nSCENE(Intro) BUTTON(Go) END\r\n</DO>\r\n";

TEST(LayoutReloadTest, RuntimeWriteBackIsOfferedForReload) {
    test_application::Get<QApplication>("editor_app_tests");
    QTemporaryDir dir;
    const fs::path script = fs::path(dir.path().toStdString()) / "round trip.tvs";
    std::ofstream(script, std::ios::binary) << kScript;

    EditorWindow window(fs::path(dir.path().toStdString()));
    window.show();
    ASSERT_TRUE(window.OpenScript(script));
    ScriptView* view = window.ActiveView();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    view->setFocus();
    QApplication::processEvents();

    {
        // The runtime side: load the script as the runtime does, move the button, make it permanent.
        ScopedMessageDisplay quiet([](const std::string&, const std::string&) {});
        RecordingErrorReport report;
        CVistrelDoc doc;
        doc.Reader().SetErrorReport(&report);
        ASSERT_TRUE(doc.Reader().OpenScript(script.string(), false));
        ASSERT_TRUE(doc.ParseScript());
        std::vector<CVRect*> shown{doc.FindObject("Go")};
        ASSERT_NE(shown.front(), nullptr);
        shown.front()->rect_ = {30, 20, 130, 60};
        // A later modification time than the editor's load, however coarse the file system's clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        layout::LayoutMode mode(doc, shown);
        const layout::PermanentResult result = mode.MakePermanent();
        ASSERT_TRUE(result.written) << result.message;
    }

    QString question;
    QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window.WatchFiles();
    EXPECT_TRUE(question.startsWith(QString::fromStdString("Reload " + script.string() + "?")));
    // The runtime writes the script anew from its tokens, with the button's new place.
    EXPECT_TRUE(view->toPlainText().contains("\"Go\" POSITION = 30 , 20 SIZE = 100 , 40"))
        << view->toPlainText().toStdString();
    EXPECT_FALSE(view->document()->isModified());

    // The watch took the new time: a second tick asks nothing.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "asked again";
            box->button(QMessageBox::Ok)->click();
        }
    });
    window.WatchFiles();
    QApplication::processEvents();
    window.close();
}

}  // namespace
