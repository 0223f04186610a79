/*
 * Drives the editor's navigation and insert-command actions end to end. Each test builds an
 * EditorWindow over a temporary folder, writes kScript there as show.tvs and opens it. It then
 * triggers actions by name and checks the caret position or the resulting text. An action that
 * opens a modal dialog is handled by a zero-delay timer queued beforehand. The timer fires inside
 * the dialog's own event loop, finds the dialog as the active modal widget and works its controls.
 */
#include "editor/app/script_navigation.h"
#include "editor/app/editor_window.h"
#include "editor/app/insert_command_dialog.h"
#include "editor/app/object_list_dialog.h"
#include "editor/app/script_view.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>

namespace {

// Two scenes share the name Intro, and the button names differ in case so the sorted lists can be
// checked. The DO section holds a Scene/End block and an empty line before </DO>.
const char kScript[] =
    "<APPLICATION>\n<LEARN>\n<SCENE NAME=\"Intro\">\n<SCENE NAME=\"Intro\">\n<SCENE NAME=\"End\">\n"
    "<FRAME NAME=\"Main\">\n\t<BUTTON NAME=\"Next\" SRC=\"n.bmp\">\n\t<BUTTON NAME=\"back\" SRC=\"b.bmp\">\n"
    "\t<IMAGE NAME=\"Logo\" SRC=\"l.bmp\">\n\t<SOUND NAME=\"Beep\" SRC=\"c.wav\">\n</FRAME>\n</LEARN>\n"
    "<DO>\nScene(Intro)\n\tDoImage(Logo)\nEnd(Intro)\n\n</DO>\n</APPLICATION>\n";

// Runs `drive` on the next modal dialog once it is shown.
template <typename Dialog>
void OnModal(std::function<void(Dialog&)> drive) {
    // A zero-delay timer runs only once an event loop turns. That first happens in the exec loop
    // of the dialog the triggered action opens, so activeModalWidget is that dialog.
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
}

// Makes the row whose text matches exactly the current one. A missing row fails the test and names
// the text.
void Choose(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    list->setCurrentItem(items.first());
}

// Sends only a press, no release, and delivers it synchronously to the widget.
void Key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Presses the left button at the centre of the row. The point is in viewport coordinates, and the
// global position is mapped from the viewport. No release is sent.
void Click(QListWidget* list, int row) {
    const QPoint point = list->visualItemRect(list->item(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, point, list->viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
}

QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

class ScriptNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_application::Get<QApplication>("editor_app_tests");
        // The window is created with the temporary folder's path.
        window_ = std::make_unique<EditorWindow>(std::filesystem::path(dir_.path().toStdString()));
        RegisterNavigation(*window_);
        window_->show();
        const auto path = std::filesystem::path(dir_.path().toStdString()) / "show.tvs";
        // Binary mode keeps each "\n" unchanged, so the view's text can equal kScript exactly, as
        // AddCommandOnlyInsideDo checks.
        std::ofstream(path, std::ios::binary) << kScript;
        EXPECT_TRUE(window_->OpenScript(path));
        view_ = window_->ActiveView();
    }
    void TearDown() override {
        // The modified flag is cleared first, so closing does not meet a document holding the
        // test's edits.
        view_->document()->setModified(false);
        window_->close();
        window_.reset();
    }
    void PutCaret(int position) {
        QTextCursor cursor = view_->textCursor();
        cursor.setPosition(position);
        view_->setTextCursor(cursor);
    }
    // Offset of the first occurrence of text, plus offset. For example, At("<DO>", 1) is the
    // character just after "<". A missing text yields offset - 1, because indexOf returns -1.
    int At(const char* text, int offset = 0) const {
        return static_cast<int>(view_->toPlainText().indexOf(QString::fromLatin1(text))) + offset;
    }
    int Caret() const { return view_->textCursor().position(); }
    void Run(const char* action) { window_->Action(QString::fromLatin1(action))->trigger(); }

    QTemporaryDir dir_;
    std::unique_ptr<EditorWindow> window_;
    ScriptView* view_ = nullptr;
};

// Outside the DO section the action only shows a message, and the script is left exactly as
// written.
TEST_F(ScriptNavigationTest, AddCommandOnlyInsideDo) {
    PutCaret(At("<FRAME"));
    QString message;
    QTimer::singleShot(0, [&message] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->accept();
    });
    Run("AddCommand");
    EXPECT_EQ(message, "You can enter commands only in the <DO> section.");
    EXPECT_EQ(view_->toPlainText(), kScript);
}

TEST_F(ScriptNavigationTest, CommandInsideSceneBlockWithActionAndPreview) {
    // The caret sits three characters into the DoImage line. The new command goes on its own
    // indented line above that line.
    PutCaret(At("DoImage(Logo)", 3));
    OnModal<InsertCommandDialog>([](InsertCommandDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Command:");
        EXPECT_EQ(dialog.Commands()->count(), 20);
        EXPECT_FALSE(dialog.Actions()->isEnabled());
        EXPECT_TRUE(dialog.ActionBox()->isChecked());
        Choose(dialog.Commands(), "Button");
        // Sorting ignores case: "back" comes before "Next", although "N" has the lower code.
        EXPECT_EQ(Entries(dialog.CommandObjects()), (QStringList{"back", "Next"}));  // sorted
        EXPECT_TRUE(dialog.Actions()->isEnabled());
        Choose(dialog.CommandObjects(), "Next");
        Choose(dialog.Actions(), "DoScene");
        // Both Intro scenes are listed; duplicates are kept.
        EXPECT_EQ(Entries(dialog.ActionObjects()), (QStringList{"End", "Intro", "Intro"}));
        Choose(dialog.ActionObjects(), "End");
        Choose(dialog.Rollactions(), "DoSound");
        Choose(dialog.RollactionObjects(), "Beep");
        EXPECT_EQ(dialog.Preview()->text(), "Button(Next) ACTION = DoScene(End) ROLLACTION = DoSound(Beep)");
        dialog.RollactionBox()->setChecked(false);
        EXPECT_FALSE(dialog.Rollactions()->isEnabled());
        EXPECT_EQ(dialog.Preview()->text(), "Button(Next) ACTION = DoScene(End)");
        // A command without actions drops the chosen action.
        Choose(dialog.Commands(), "Pause");
        EXPECT_FALSE(dialog.Actions()->isEnabled());
        EXPECT_EQ(dialog.CommandObjects()->count(), 0);
        EXPECT_EQ(dialog.Preview()->text(), "Pause(0)");
        Choose(dialog.Commands(), "Click");
        Choose(dialog.Actions(), "Pause");
        EXPECT_EQ(dialog.Preview()->text(), "Click() ACTION = Pause()");
        dialog.accept();
    });
    Run("AddCommand");
    EXPECT_TRUE(view_->toPlainText().contains("Scene(Intro)\n\tClick() ACTION = Pause()\n\tDoImage(Logo)\n"));
}

// Between scenes only the scene block is offered. It is inserted unindented, with a placeholder
// comment and an empty line before End.
TEST_F(ScriptNavigationTest, SceneBlockBetweenScenesWithoutIndent) {
    PutCaret(At("</DO>"));
    OnModal<InsertCommandDialog>([](InsertCommandDialog& dialog) {
        EXPECT_EQ(Entries(dialog.Commands()), QStringList{"Scene / End"});
        Choose(dialog.Commands(), "Scene / End");
        EXPECT_FALSE(dialog.ActionBox()->isEnabled());
        Choose(dialog.CommandObjects(), "End");
        EXPECT_EQ(dialog.Preview()->text(), "Scene(End)");
        dialog.accept();
    });
    Run("AddCommand");
    EXPECT_TRUE(view_->toPlainText().contains("\nScene(End)\n\t// Insert your code here\n\nEnd(End)\n</DO>"));
}

// Rows 1 and 2 are the two Intro entries, since row 0 is End. One press chooses a row and closes
// the list. Offset 22 skips the 21 characters of the first declaration and its newline, plus the
// second "<". Either way the caret lands on the S of the second declaration.
TEST_F(ScriptNavigationTest, SceneListShowsTwinsAndBothLeadToTheSecond) {
    for (int row : {0, 1}) {
        PutCaret(0);
        OnModal<ObjectListDialog>([row](ObjectListDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Scene");
            EXPECT_EQ(Entries(dialog.List()), (QStringList{"End", "Intro", "Intro"}));
            Click(dialog.List(), 1 + row);
        });
        Run("GotoScene");
        EXPECT_EQ(Caret(), At("<SCENE NAME=\"Intro\">\n<SCENE", 22)) << row;
    }
    // Esc leaves the caret; so does Enter with nothing chosen.
    PutCaret(5);
    // Escape closes the list without choosing, so the caret stays at 5.
    OnModal<ObjectListDialog>([](ObjectListDialog& dialog) { Key(&dialog, Qt::Key_Escape); });
    Run("GotoScene");
    // Return with no current row also closes the list without moving the caret.
    OnModal<ObjectListDialog>([](ObjectListDialog& dialog) { Key(&dialog, Qt::Key_Return); });
    Run("GotoButton");
    EXPECT_EQ(Caret(), 5);
    // An arrow key chooses at once.
    OnModal<ObjectListDialog>([](ObjectListDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "<DO> SCENE");
        dialog.List()->setFocus();
        // Down from no current row selects the first, and only, DO scene. The choice is made at
        // once, leaving the caret on the "(" after the five letters of "Scene".
        Key(dialog.List(), Qt::Key_Down);
    });
    Run("GotoDoScene");
    EXPECT_EQ(Caret(), At("Scene(Intro)", 5));
}

TEST_F(ScriptNavigationTest, SectionsDefinitionGoBackAndBookmark) {
    // Each section jump leaves the caret just after the "<" of its tag.
    Run("GotoDo");
    EXPECT_EQ(Caret(), At("<DO>", 1));
    Run("GotoBaseFrame");
    EXPECT_EQ(Caret(), At("<FRAME", 1));
    Run("GotoLearn");
    EXPECT_EQ(Caret(), At("<LEARN", 1));

    // The first "(Logo)" is the DoImage use, and offset 3 puts the caret inside the name. The
    // definition jump lands just after the opening quote of "Logo".
    const int use = At("(Logo)", 3);
    PutCaret(use);
    Run("ObjectDefinition");
    EXPECT_EQ(Caret(), At("\"Logo\"", 1));
    Run("GoBack");
    EXPECT_EQ(Caret(), use);
    PutCaret(At("<LEARN", 2));  // LEARN is never quoted: nothing happens
    Run("ObjectDefinition");
    EXPECT_EQ(Caret(), At("<LEARN", 2));

    const int mark = At("<DO>");
    PutCaret(mark);
    Run("SetBookmark");
    PutCaret(0);
    // The nine inserted characters move the text but not the bookmark, so the caret comes back to
    // the old offset, now nine characters earlier in the script.
    view_->insertPlainText("// added\n");
    Run("GotoBookmark");
    EXPECT_EQ(Caret(), mark);  // the old position, not the moved text
}

}  // namespace
