/*
 * Drives a shown EditorWindow through its menus, toolbar, wizard, file watch, saving, printing and
 * settings, and also checks three small widgets on their own. Each fixture test gets a fresh
 * temporary folder as the program folder and a window built on it; OpenFixture writes show.tvs
 * there and opens it. Any step that brings up a modal dialog is answered by a zero-delay timer
 * queued just before the call. The call blocks in the dialog's event loop, and the timer then
 * fires inside that loop. TearDown clears the modified flag of every script view before closing,
 * so closing asks no save question.
 */
#include "editor/app/editor_window.h"
#include "editor/app/new_app_wizard.h"
#include "editor/app/script_printing.h"
#include "editor/app/script_view.h"
#include "editor/app/tab_stops_dialog.h"
#include "medialib/images/builtin_resources.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// All suites in this folder ask for the same named application object, and each test calls this
// before making any widget.
QApplication& App() { return test_application::Get<QApplication>("editor_app_tests"); }

// Answers the next message box with button and records its text.
void AnswerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    // The lambda runs only once an event loop spins, which is the modal loop of the box that the
    // next call opens; queued after that call, it would not run until the box had closed.
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal message box up, the answer is dropped and text is left untouched.
        if (box == nullptr) return;
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
    });
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps carriage returns and raw bytes exactly as given, which the byte-for-byte
    // save test relies on.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        // The temporary folder serves as the program folder, so the settings file and the
        // Templates folder are looked up there.
        window_ = std::make_unique<EditorWindow>(Folder());
        window_->resize(800, 600);
        window_->show();
    }
    void TearDown() override {
        if (!window_) return;
        // Clearing the modified flags keeps close from asking to save, which would block with no
        // timer queued to answer.
        for (auto* view : window_->findChildren<ScriptView*>()) view->document()->setModified(false);
        window_->close();
        window_.reset();
    }
    std::filesystem::path Folder() const { return std::filesystem::path(dir_.path().toStdString()); }
    ScriptView* OpenFixture(const std::string& text) {
        const auto path = Folder() / "show.tvs";
        Write(path, text);
        // Every fixture test opens the same show.tvs, so the recent-file entry and the reload
        // checks refer to this path.
        EXPECT_TRUE(window_->OpenScript(path));
        return window_->ActiveView();
    }
    static void Focus(QWidget* widget) {
        // Activating the window, making it the active window and processing events are all done so
        // that focusWidget really reports this widget, which the change watch test depends on.
        widget->window()->activateWindow();
        QApplication::setActiveWindow(widget->window());
        widget->setFocus();
        QApplication::processEvents();
    }

    QTemporaryDir dir_;
    std::unique_ptr<EditorWindow> window_;
};

// Two owners of one key make Qt run neither: the key would type its letter into the script.
TEST_F(EditorWindowTest, NoKeyBelongsToTwoCommandsOrMenus) {
    OpenFixture("<TAVRIN>\r\n");
    std::map<QString, QString> owners;
    // Keys are compared by their text form, so equal sequences on two actions collide; an empty
    // sequence claims nothing.
    const auto claim = [&](const QKeySequence& key, const QString& owner) {
        if (key.isEmpty()) return;
        // emplace reports false when the key is already held, and it then points at the earlier
        // owner, which the failure names.
        const auto [it, fresh] = owners.emplace(key.toString(), owner);
        EXPECT_TRUE(fresh) << key.toString().toStdString() << ": " << it->second.toStdString() << " and "
                           << owner.toStdString();
    };
    for (QAction* action : window_->findChildren<QAction*>()) {
        // Actions that open a submenu are skipped.
        if (action->menu() != nullptr) continue;
        // Object name and text are joined so the failure names the action even when one of the two
        // is empty.
        for (const QKeySequence& key : action->shortcuts()) claim(key, action->objectName() + action->text());
    }
    for (QAction* menu : window_->menuBar()->actions())
        claim(QKeySequence::mnemonic(menu->text()), menu->text());
}

TEST_F(EditorWindowTest, TheWindowAndItsScriptFramesShowTheEditorsIcon) {
    OpenFixture("<TAVRIN>\r\n");
    // Both sides are converted to ARGB32 so that QImage equality compares pixels and does not fail
    // on a format difference.
    const QImage art = LoadIconResource("TavrinEd").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(art.isNull());
    const auto shown = [](const QWidget& widget) {
        return widget.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(shown(*window_), art);
    // The view's parent widget is the frame that shows the script, and it must carry the same icon
    // as the window.
    EXPECT_EQ(shown(*window_->ActiveView()->parentWidget()), art);
}

TEST_F(EditorWindowTest, AShownWindowWithAnOpenScriptCanBeDestroyedWithoutClosing) {
    OpenFixture("<TAVRIN>\r\n");
    window_->ActiveView()->document()->setModified(false);
    // The window is destroyed while still shown with a script open; reaching the next line means
    // the destructor alone took everything down.
    window_.reset();
    SUCCEED();
}

TEST_F(EditorWindowTest, EveryToolbarEntryShowsItsOwnBuiltInIcon) {
    auto* bar = window_->findChild<QToolBar*>("Toolbar");
    ASSERT_NE(bar, nullptr);
    std::set<QByteArray> seen;
    int entries = 0;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) continue;
        ++entries;
        // Each entry's art is looked up as Tool followed by the action's object name, so renaming
        // an action needs a matching resource.
        const QImage art = LoadIconResource("Tool" + action->objectName().toStdString());
        ASSERT_FALSE(art.isNull()) << action->objectName().toStdString();
        EXPECT_EQ(art.size(), QSize(16, 16));
        const QImage shown = action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, art.convertToFormat(QImage::Format_ARGB32)) << action->objectName().toStdString();
        // The raw pixel bytes serve as the set key, so two entries with identical art leave the
        // set smaller than the entry count.
        seen.insert(QByteArray(reinterpret_cast<const char*>(art.constBits()), art.sizeInBytes()));
    }
    // The toolbar is expected to hold exactly 21 entries, not counting separators.
    EXPECT_EQ(entries, 21);
    // No two entries look alike.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(entries));
}

TEST_F(EditorWindowTest, CaretPaneShowsLineAndColumnFromOne) {
    ScriptView* view = OpenFixture("<APPLICATION>\r\n<LEARN>\r\n\tx = 1\r\n");
    QTextCursor cursor = view->textCursor();
    // Block number 2 is the third line and offset 3 is its fourth column, so the pane reads Ln 3,
    // Col 4: both are counted from one.
    cursor.setPosition(view->document()->findBlockByNumber(2).position() + 3);
    view->setTextCursor(cursor);
    // The pane is updated by a direct call instead of waiting for a cursor signal.
    window_->UpdateCaretPane();
    EXPECT_EQ(window_->CaretPane()->text(), "Ln 3, Col 4");
}

TEST_F(EditorWindowTest, ChangeWatchWaitsForFocusAndWarnsAboutUnsavedChanges) {
    ScriptView* view = OpenFixture("old text\n");
    view->insertPlainText("typed ");
    const auto path = view->Path();
    Write(path, "new text\n");
    // The file's time is set five seconds past the time the view stored at load, so the watch sees
    // a newer file whatever the file system's clock resolution.
    std::filesystem::last_write_time(path, *view->StoredTime() + std::chrono::seconds(5));

    QLineEdit elsewhere;
    elsewhere.show();
    // With focus in another window, the watch must neither ask nor reload, so the typed text is
    // still there.
    Focus(&elsewhere);
    window_->WatchFiles();
    EXPECT_EQ(view->toPlainText(), "typed old text\n");

    Focus(view);
    ASSERT_EQ(QApplication::focusWidget(), view);
    QString question;
    AnswerMessageBox(QMessageBox::Ok, &question);
    // Now that the view has focus, the watch asks. The question names the path and warns that
    // changes are lost; Ok reloads the new text and clears the modified flag.
    window_->WatchFiles();
    EXPECT_TRUE(question.startsWith(QString::fromStdString("Reload " + path.string() + "?")));
    EXPECT_TRUE(question.contains("lost"));
    EXPECT_EQ(view->toPlainText(), "new text\n");
    EXPECT_FALSE(view->document()->isModified());
}

TEST_F(EditorWindowTest, ReloadAndInteractiveDesignNeedTheFile) {
    ScriptView* view = OpenFixture("x\n");
    EXPECT_TRUE(window_->Action("Reload")->isEnabled());
    EXPECT_TRUE(window_->Action("InteractiveDesign")->isEnabled());
    // Once the file is gone, the next watch tick disables both commands that need the file on
    // disk.
    std::filesystem::remove(view->Path());
    window_->WatchFiles();
    EXPECT_FALSE(window_->Action("Reload")->isEnabled());
    EXPECT_FALSE(window_->Action("InteractiveDesign")->isEnabled());
}

TEST_F(EditorWindowTest, WizardRunThroughTheWidgets) {
    const auto templates = Folder() / "Templates";
    std::filesystem::create_directories(templates);
    // A one-template folder. As the checks below show, the placeholders are filled from the wizard
    // page, and the $(Copy) line with its file list leaves nothing in the script but makes
    // page.bmp appear in the media folder.
    Write(templates / "PictureBook.tvs",
          "// $(AppName)\r\n<APPLICATION $(Size) $(Pos) MEDIA = \"$(Media)\">\r\n$(Copy)\r\npage.bmp,\r\n");
    Write(templates / "page.bmp", "BM");
    // The whole wizard is driven from inside its modal loop, because NewScript does not return
    // until the wizard and the save dialog are done.
    QTimer::singleShot(0, [] {
        auto* wizard = qobject_cast<NewAppWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(wizard->Kinds()->checkedId(), 0);
        // The first kind starts checked; the test picks the button with id 3.
        wizard->Kinds()->button(3)->click();
        wizard->next();
        // On the page that next() moves to, the X field stays disabled until Specify is clicked.
        EXPECT_FALSE(wizard->X()->isEnabled());
        wizard->Specify()->click();
        EXPECT_TRUE(wizard->X()->isEnabled());
        wizard->AppName()->setText("Album");
        wizard->Media()->setText("Pages");
        // The Save dialog comes up once the wizard is finished.
        QTimer::singleShot(0, [] {
            auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(save, nullptr);
            // Given a bare name, the script is saved in Scripts with the .tvs suffix, as the
            // expected path shows.
            save->selectFile("album");
            static_cast<QDialog*>(save)->accept();
        });
        wizard->accept();
    });
    ASSERT_TRUE(window_->NewScript());
    const auto script = Folder() / "Scripts" / "album.tvs";
    // Here the Size and Pos placeholders become 640, 480 and 0, 0.
    EXPECT_EQ(Read(script), "// Album\r\n<APPLICATION SIZE = 640, 480 POS = 0, 0 MEDIA = \"Pages\">\r\n");
    EXPECT_EQ(Read(Folder() / "Scripts" / "Pages" / "page.bmp"), "BM");
    ASSERT_NE(window_->ActiveView(), nullptr);
    EXPECT_EQ(window_->ActiveView()->Path(), script);
}

TEST_F(EditorWindowTest, WizardShowsEachKindWithItsOwnBuiltInPicture) {
    NewAppWizard wizard;
    const QList<QAbstractButton*> buttons = wizard.Kinds()->buttons();
    // Nine kinds, each with a picture named <WIZ plus the button's object name. Each picture must
    // match its button's icon size and differ from all the others.
    ASSERT_EQ(buttons.size(), 9);
    std::set<QByteArray> seen;
    for (QAbstractButton* button : buttons) {
        const std::string name = "<WIZ" + button->objectName().toStdString();
        const auto art = LoadBitmapResource(name);
        ASSERT_NE(art, nullptr) << name;
        const QImage picture = art->Image().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(picture.size(), button->iconSize()) << name;
        EXPECT_EQ(button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32),
                  picture)
            << name;
        seen.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(EditorWindowTest, CancelledWizardMakesNoDocument) {
    // Closing the wizard cancels it, so NewScript fails and no view is opened.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(window_->NewScript());
    EXPECT_EQ(window_->ActiveView(), nullptr);
}

TEST_F(EditorWindowTest, SaveWritesTheWholeScriptByteForByte) {
    // The two bytes after b are not ASCII, and saving must write them back unchanged, together
    // with the carriage returns.
    ScriptView* view = OpenFixture("a\r\nb\xE9\xA0\r\n");
    view->moveCursor(QTextCursor::End);
    view->insertPlainText("c");
    ASSERT_TRUE(window_->SaveScript(*view, false));
    // Only the appended c differs, and no line ending is added after it.
    EXPECT_EQ(Read(view->Path()), "a\r\nb\xE9\xA0\r\nc");
    EXPECT_FALSE(view->document()->isModified());
}

TEST_F(EditorWindowTest, WordWrapKeepsTextCaretAndUndo) {
    ScriptView* view = OpenFixture("one two three\n");
    view->moveCursor(QTextCursor::End);
    view->insertPlainText("four");
    const int caret = view->textCursor().position();
    // Toggling wrap through the action must keep both the caret and the undo history, so a single
    // undo removes the typed four.
    window_->Action("WordWrap")->trigger();
    EXPECT_TRUE(view->WordWrap());
    EXPECT_TRUE(window_->Action("WordWrap")->isChecked());
    EXPECT_EQ(view->textCursor().position(), caret);
    view->undo();
    EXPECT_EQ(view->toPlainText(), "one two three\n");
}

TEST_F(EditorWindowTest, RightButtonMovesCaretThenFallsBackToObjectDefinition) {
    ScriptView* view = OpenFixture("first line\nsecond line\n");
    int definitions = 0;
    // Modify declines, so the right click falls through to the object definition handler, which
    // counts its calls.
    window_->SetCommandHandler(EditorCommand::ModifyObject, [](ScriptView&) { return false; });
    window_->SetCommandHandler(EditorCommand::ObjectDefinition,
                               [&](ScriptView&) { return ++definitions, true; });
    // The press lands in the middle of the caret rectangle at the start of the second line.
    const QPoint point = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(1))).center();
    QMouseEvent press(QEvent::MouseButtonPress, point, view->viewport()->mapToGlobal(point), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    // The line is counted from zero, so 1 means the second line: the caret moved to where the
    // button went down.
    EXPECT_EQ(view->CaretLineColumn().first, 1);
    EXPECT_EQ(definitions, 1);
}

TEST_F(EditorWindowTest, SettingsAreWrittenOnClose) {
    ScriptView* view = OpenFixture("x\n");
    (void)view;
    window_->Action("WordWrap")->trigger();
    window_->close();
    // The settings are an INI file in the program folder. WordWrap is stored as 1, and File1 holds
    // the opened script's path.
    QSettings ini(QString::fromStdString((Folder() / kSettingsFileName).string()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Settings/WordWrap").toInt(), 1);
    EXPECT_TRUE(ini.contains("Settings/WindowPos"));
    EXPECT_EQ(ini.value("Recent File List/File1").toString().toStdString(), (Folder() / "show.tvs").string());
}

// An installed program folder is read-only: the settings go to the data folder.
TEST(EditorDataFolderTest, SettingsAreWrittenIntoTheDataFolder) {
    App();
    QTemporaryDir dir;
    const std::filesystem::path programs = std::filesystem::path(dir.path().toStdString()) / "programs";
    const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(data);
    {
        // The program folder comes first and the data folder second, as the checks below show.
        EditorWindow window(programs, data);
        window.show();
        window.close();
    }
    EXPECT_TRUE(std::filesystem::exists(data / kSettingsFileName));
    EXPECT_FALSE(std::filesystem::exists(programs / kSettingsFileName));
}

TEST_F(EditorWindowTest, CheckScriptMarksAndListsFindings) {
    ScriptView* view = OpenFixture(
        "<APPLICATION NAME = \"a\">\r\n<LEARN>\r\n<FRAME NAME = \"base\">\r\n\t<IMAGE NAME = >\r\n");
    window_->Action("CheckScript")->trigger();
    ASSERT_FALSE(view->Findings().empty());
    EXPECT_EQ(view->extraSelections().size(), static_cast<qsizetype>(view->Findings().size()));
    // The list counts from one, while the caret pair counts from zero: Ln 4, Col 16 is the same
    // spot as (3, 15), where the check leaves the caret.
    EXPECT_TRUE(window_->Findings()->item(0)->text().startsWith("Ln 4, Col 16: "));
    EXPECT_EQ(view->CaretLineColumn(), std::make_pair(3, 15));
    view->insertPlainText(" ");  // an edit makes the marks stale
    EXPECT_TRUE(view->extraSelections().isEmpty());
}

TEST(ScriptViewTest, PasteBeyondTheTextLimitKeepsWhatFits) {
    App();
    ScriptView view;
    // The text is three characters short of the limit and the caret is at the start, so pasting
    // five characters keeps only bcd, drops the rest and fires the signal once.
    view.setPlainText(QString(ScriptView::kTextLimit - 3, QLatin1Char('a')));
    view.moveCursor(QTextCursor::Start);
    int reached = 0;
    QObject::connect(&view, &ScriptView::TextLimitReached, [&] { ++reached; });
    QApplication::clipboard()->setText("bcdef");
    view.paste();
    EXPECT_EQ(reached, 1);
    // characterCount includes the final paragraph separator, hence the minus one.
    EXPECT_EQ(view.document()->characterCount() - 1, ScriptView::kTextLimit);
    EXPECT_TRUE(view.toPlainText().startsWith("bcda"));
    EXPECT_TRUE(view.toPlainText().endsWith("aaa"));
}

TEST(TabStopsDialogTest, SeventeenIsRefused) {
    App();
    TabStopsDialog dialog(8);
    dialog.Field()->setText("17");
    // The warning is answered as soon as accept shows it, and the dialog stays unaccepted and
    // keeps 8.
    AnswerMessageBox(QMessageBox::Ok);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Characters(), 8);
    // The same dialog accepts 16, the top of the range, on the second try.
    dialog.Field()->setText("16");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Characters(), 16);
}

TEST(ScriptPrintingTest, TwoPagesToPdfWithFooter) {
    App();
    QTemporaryDir dir;
    const QString file = dir.filePath("script.pdf");
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QFont font("Liberation Mono");
    font.setPointSize(10);
    // Line height decides lines per page; this many lines fill one page and start a second.
    const QFontMetricsF metrics(font, &writer);
    // The page height and the font's line spacing are both measured on the writer, so their
    // quotient is a line count per page.
    const int perPage = static_cast<int>(writer.height() / metrics.lineSpacing());
    QString text;
    for (int i = 0; i < perPage; ++i) text += QStringLiteral("Line %1\n").arg(i);
    // As the checks below show, the header template &f becomes the file path and the footer
    // template &p becomes the page number.
    PrintJob job{text, font, 8, "File: &f", "Page: &p", 0, 0, "/s/show.tvs"};
    const std::vector<PrintedPage> pages = PrintScript(writer, job);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].header, "File: /s/show.tvs");
    EXPECT_EQ(pages[1].footer, "Page: 2");
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A written PDF starts with the %PDF signature.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

}  // namespace
