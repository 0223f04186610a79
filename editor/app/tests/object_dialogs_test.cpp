/*
 * Checks the object dialogs that RegisterObjectDialogs hooks into the window. The Add commands
 * insert a declaration at the start of the caret's line, Modify rewrites the declaration under the
 * caret, and each dialog keeps its own field rules. The fixture holds a ScopedDefaultNameCounters
 * for the test's lifetime, which the default names Scene0, Button2 and Sound1 in these checks
 * depend on. Modal steps are run by OnModal, which queues a typed step for the next modal widget;
 * ChooseMediaFile is driven the same way through its file dialogs and question.
 */
#include "editor/app/button_dialog.h"
#include "editor/app/colour_button.h"
#include "editor/app/colour_palette_dialog.h"
#include "editor/app/editor_window.h"
#include "editor/app/frame_dialog.h"
#include "editor/app/modify_object.h"
#include "editor/app/object_commands.h"
#include "editor/app/page_dialog.h"
#include "editor/app/script_view.h"
#include "editor/app/text_style_dialog.h"
#include "editor/logic/default_names.h"
#include "medialib/buttons/bmp_btn.h"

#include <gtest/gtest.h>

#include "platform/testing/test_application.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>

namespace {

QApplication& App() { return test_application::Get<QApplication>("editor_app_tests"); }

// Runs step on the next modal widget of type T once it is up.
template <typename T>
void OnModal(std::function<void(T&)> step) {
    // The timer fires inside the modal loop of whatever the next call opens, and the test fails if
    // that widget is not a T.
    QTimer::singleShot(0, [step] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        step(*modal);
    });
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // Parent folders are created first, so files can be written into Media or elsewhere
    // subfolders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// This script's first tag is APP, with a MEDIA folder named Media, and its frame spells name in
// lower case, which the frame dialog's text keeps.
const char kScript[] =
    "<APP NAME = \"Show\" MEDIA = \"Media\">\n<LEARN>\n<FRAME name = \"base\" SIZE = 640,480>\n"
    "\t<SCENE NAME = \"One\">\n</FRAME>\n</LEARN>\n<DO>\n</DO>\n";

class ObjectDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        window_ = std::make_unique<EditorWindow>(Folder());
        RegisterObjectDialogs(*window_);
        window_->show();
    }
    void TearDown() override {
        for (auto* view : window_->findChildren<ScriptView*>()) view->document()->setModified(false);
        window_->close();
    }
    std::filesystem::path Folder() const { return dir_.path().toStdString(); }
    // The caret is set to a character offset, because Add and Modify act on the caret's line or
    // declaration.
    ScriptView* Open(const std::string& text, int caret) {
        Write(Folder() / "show.tvs", text);
        EXPECT_TRUE(window_->OpenScript(Folder() / "show.tvs"));
        ScriptView* view = window_->ActiveView();
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(caret);
        view->setTextCursor(cursor);
        return view;
    }
    // The dialogs get kScript and the script path directly, not the view's text.
    ScriptSource Source() const {
        return {QString::fromLatin1(kScript), QString::fromStdString((Folder() / "show.tvs").string())};
    }

    QTemporaryDir dir_;
    ScopedDefaultNameCounters counters_;
    std::unique_ptr<EditorWindow> window_;
};

TEST_F(ObjectDialogsTest, AddSceneTwiceWritesScene0ThenScene1AtTheLineStart) {
    const std::string script = kScript;
    // Three characters into the SCENE tag: both new scenes go at the start of that line with its
    // tab indent, Scene0 first.
    ScriptView* view = Open(script, static_cast<int>(script.find("<SCENE")) + 3);
    for (int i = 0; i < 2; ++i) {
        OnModal<QDialog>([](QDialog& d) { static_cast<QDialog&>(d).accept(); });
        window_->Action("AddScene")->trigger();
    }
    // Scene1 lands between Scene0 and One, so after the first insertion the caret stays on the One
    // line.
    EXPECT_TRUE(view->toPlainText().contains(
        "\t<SCENE NAME = \"Scene0\">\n\t<SCENE NAME = \"Scene1\">\n\t<SCENE NAME = \"One\">"))
        << view->toPlainText().toStdString();
}

TEST_F(ObjectDialogsTest, AddOutsideAFrameShowsTheMessageAndOpensNoDialog) {
    // Offset 3 is inside the APP tag, outside any frame.
    ScriptView* view = Open(kScript, 3);
    QString message;
    OnModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    window_->Action("AddSound")->trigger();
    EXPECT_EQ(message, "You can add objects only inside a frame.");
    EXPECT_EQ(view->toPlainText().toStdString(), kScript);
    // The sound counter was never taken, so the first sound name is still Sound1.
    EXPECT_EQ(TakeDefaultName(NameKind::Sound), "Sound1");  // no dialog was made
}

TEST_F(ObjectDialogsTest, CancelLeavesTheTextButTheCounterAdvanced) {
    const std::string script = kScript;
    ScriptView* view = Open(script, static_cast<int>(script.find("<SCENE")));
    const QString before = view->toPlainText();
    // Rejecting leaves the text alone, yet the cancelled dialog has already advanced the counter,
    // so the next button is Button2.
    OnModal<QDialog>([](QDialog& d) { d.reject(); });
    window_->Action("AddButton")->trigger();
    EXPECT_EQ(view->toPlainText(), before);
    OnModal<QDialog>([](QDialog& d) { static_cast<QDialog&>(d).accept(); });
    window_->Action("AddButton")->trigger();
    EXPECT_TRUE(
        view->toPlainText().contains("\t\t<BUTTON NAME = \"Button2\" POS = 0,0 SIZE = 0,0>\n\t<SCENE"));
}

TEST_F(ObjectDialogsTest, AnEmptyNameKeepsTheDialogOpen) {
    CPageDlg page(PageFields{"P"}, Source());
    page.show();
    page.NameEdit()->clear();
    // With an empty name, accept returns and the page stays shown; the second accept, with P2,
    // closes it.
    page.accept();
    EXPECT_TRUE(page.isVisible());
    page.NameEdit()->setText("P2");
    page.accept();
    EXPECT_EQ(page.result(), QDialog::Accepted);
    EXPECT_EQ(page.Text(), "<PAGE NAME = \"P2\">");
}

TEST_F(ObjectDialogsTest, ButtonDialogSizeAndColourRules) {
    CButtonDlg dialog(NewButtonFields(ButtonKind::Button), Source());
    dialog.KindRadio(ButtonKind::Textbox)->click();
    // Switching the kind to Textbox sets the size fields to 100 by 30.
    EXPECT_EQ(dialog.WidthEdit()->text() + "," + dialog.HeightEdit()->text(), "100,30");
    EXPECT_EQ(dialog.Fields().kind, ButtonKind::Textbox);

    CButtonDlg styled(NewButtonFields(ButtonKind::Button), Source());
    // setCurrentText alone does not emit textActivated, so the test emits it as a choice from the
    // list would.
    styled.StyleCombo()->setCurrentText("Oval");  // as a choice from the list does, then the signal
    emit styled.StyleCombo()->textActivated("Oval");
    EXPECT_EQ(styled.WidthEdit()->text(), "100");
    // Choosing Oval sets the width to 100 and the colour to black, and the declaration gains STYLE
    // and COLOUR.
    EXPECT_EQ(styled.ButtonColour()->Colour(), kBlack);
    EXPECT_EQ(styled.ButtonColour()->Caption(), "W:R0G0B0~");
    EXPECT_TRUE(styled.Text().contains(" STYLE = Oval COLOUR = black>")) << styled.Text().toStdString();
}

TEST_F(ObjectDialogsTest, ButtonDialogListsTheDeclaredTextStyles) {
    ScriptSource source = Source();
    source.text += "<TEXTSTYLE>\nNAME = \"Zed\"\n</TEXTSTYLE>\n<TEXTSTYLE>\nNAME = \"Alpha\"\n</TEXTSTYLE>\n";
    CButtonDlg dialog(NewButtonFields(ButtonKind::Textbox), source);
    QStringList entries;
    for (int i = 0; i < dialog.TextStyleCombo()->count(); ++i)
        entries << dialog.TextStyleCombo()->itemText(i);
    // None comes first, followed by the script's TEXTSTYLE names in sorted order, Alpha before
    // Zed.
    EXPECT_EQ(entries, QStringList({"None", "Alpha", "Zed"}));
    // The SET combo accepts typed text, which goes into the declaration as written.
    dialog.SetCombo()->setCurrentText("Typed");
    EXPECT_TRUE(dialog.Text().contains(" SET = Typed"));
}

TEST_F(ObjectDialogsTest, FrameCentreOnScreenDisablesThePosition) {
    FrameFields base;
    base.name = "base";
    base.centreEnabled = true;
    base.centre = true;
    CFrameDlg dialog(base, false, Source());
    // With centring on, the X field is disabled and the text has no POS; unchecking the box
    // enables X and writes POS = 0,0.
    EXPECT_FALSE(dialog.XEdit()->isEnabled());
    EXPECT_EQ(dialog.Text(), "<FRAME name = \"base\" SIZE = 640,480>");
    dialog.CentreBox()->click();
    EXPECT_TRUE(dialog.XEdit()->isEnabled());
    EXPECT_EQ(dialog.Text(), "<FRAME name = \"base\" POS = 0,0 SIZE = 640,480>");

    CFrameDlg added(FrameFields{"F"}, true, Source());
    // With the second constructor argument true, the centre box is disabled.
    EXPECT_FALSE(added.CentreBox()->isEnabled());
}

TEST_F(ObjectDialogsTest, PaletteButtonClosesWithItsColour) {
    CColourPaletteDlg palette;
    EXPECT_EQ(palette.Button(0xC)->Caption(), "W:C~");
    // Clicking a palette button accepts the dialog, and Colour then reports that button's colour.
    palette.Button(0xC)->Click();
    EXPECT_EQ(palette.result(), QDialog::Accepted);
    EXPECT_EQ(palette.Colour(), MakeRgb(0, 0, 255));
}

TEST_F(ObjectDialogsTest, TextStyleSampleDrawsInTheRollColourAfterItsButton) {
    TextStyleFields style{"S"};
    style.roll = MakeRgb(0, 0, 255);
    CTextStyleDlg dialog(style);
    dialog.resize(400, 300);
    dialog.show();
    // Rejecting the colour dialog leaves the roll colour blue, and the sample must still be
    // painted in it afterwards.
    OnModal<QColorDialog>([](QColorDialog& d) { d.reject(); });
    dialog.RollControl()->Click();
    const QImage sample = dialog.Sample()->grab().toImage();
    // The corner shows the grey background, so the scan below looks for any blue pixel.
    EXPECT_EQ(sample.pixelColor(0, 0), QColor(192, 192, 192));
    bool blue = false;
    for (int y = 0; y < sample.height() && !blue; ++y) {
        for (int x = 0; x < sample.width() && !blue; ++x) blue = sample.pixelColor(x, y) == QColor(0, 0, 255);
    }
    EXPECT_TRUE(blue);
    // The text starts with a line break and uses carriage return line feeds.
    EXPECT_EQ(dialog.Text(), "\r\n<TEXTSTYLE>\r\n\tNAME = \"S\"\r\n\tROLL = blue\r\n</TEXTSTYLE>");
}

class MediaFileTest : public ObjectDialogsTest {};

TEST_F(MediaFileTest, WithoutMediaFolderTheMessageAndNothingElse) {
    QString message;
    OnModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    // The script declares no MEDIA, so the message appears, no file dialog opens and the result is
    // nullopt.
    EXPECT_EQ(ChooseMediaFile(nullptr, {"<APP NAME = \"x\">", Source().path}, MediaKind::Sound),
              std::nullopt);
    EXPECT_EQ(message, "Please define your Media folder first");
}

TEST_F(MediaFileTest, FileInsideTheMediaFolderIsNamedRelativeInLowerCase) {
    const auto file = Folder() / "Media" / "Pics" / "Logo.BMP";
    Write(file, "BM");
    OnModal<QFileDialog>([&file](QFileDialog& d) {
        d.selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog&>(d).accept();
    });
    // A file under Media is named by its path relative to that folder, lower-cased, with two
    // backslash characters as the separator.
    EXPECT_EQ(ChooseMediaFile(nullptr, Source(), MediaKind::Image), "pics\\\\logo.bmp");
}

TEST_F(MediaFileTest, FileOutsideIsCopiedIntoTheMediaFolder) {
    const auto outside = Folder() / "elsewhere" / "Ding.wav";
    Write(outside, "RIFF");
    std::filesystem::create_directories(Folder() / "Media");
    const auto target = Folder() / "Media" / "Ding.wav";
    // Each step queues the next one before accepting: accepting the open dialog leads to the
    // question, and Ok leads to the save dialog.
    OnModal<QFileDialog>([&](QFileDialog& open) {
        open.selectFile(QString::fromStdString(outside.string()));
        OnModal<QMessageBox>([&](QMessageBox& question) {
            EXPECT_EQ(question.text(), "Would you like to copy the file into your media folder?");
            OnModal<QFileDialog>([&](QFileDialog& save) {
                save.selectFile(QString::fromStdString(target.string()));
                static_cast<QDialog&>(save).accept();
            });
            question.button(QMessageBox::Ok)->click();
        });
        static_cast<QDialog&>(open).accept();
    });
    // After the copy, the name is taken from the target, lower-cased.
    EXPECT_EQ(ChooseMediaFile(nullptr, Source(), MediaKind::Sound), "ding.wav");
    EXPECT_TRUE(std::filesystem::exists(target));

    // Answering Cancel keeps the bare name as chosen.
    OnModal<QFileDialog>([&](QFileDialog& open) {
        open.selectFile(QString::fromStdString(outside.string()));
        OnModal<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::Cancel)->click(); });
        static_cast<QDialog&>(open).accept();
    });
    // Cancel copies nothing, and the name keeps its original case.
    EXPECT_EQ(ChooseMediaFile(nullptr, Source(), MediaKind::Sound), "Ding.wav");
}

TEST_F(ObjectDialogsTest, ModifyReplacesTheDeclarationAsOneUndoableEdit) {
    const std::string script =
        std::string(kScript) + "<TEXTSTYLE>\n\tNAME = \"Big\"\n\tBOLD = on\n</TEXTSTYLE>\nx\n";
    // Four characters into the FRAME tag, Modify opens the frame dialog, and the base frame comes
    // back unchanged.
    ScriptView* view = Open(script, static_cast<int>(script.find("<FRAME")) + 4);
    OnModal<CFrameDlg>([](CFrameDlg& d) {
        EXPECT_FALSE(d.XEdit()->isEnabled());  // the base frame without POS is centred
        d.accept();
    });
    window_->Action("ModifyObject")->trigger();
    EXPECT_TRUE(view->toPlainText().contains("\n<FRAME name = \"base\" SIZE = 640,480>\n\t<SCENE"));

    const QString before = view->toPlainText();
    QTextCursor cursor = view->textCursor();
    // The caret on BOLD is inside the TEXTSTYLE block, so Modify opens the text style dialog for
    // that block.
    cursor.setPosition(static_cast<int>(before.indexOf("BOLD")));
    view->setTextCursor(cursor);
    OnModal<CTextStyleDlg>([](CTextStyleDlg& d) {
        d.NameEdit()->setText("Huge");
        d.accept();
    });
    EXPECT_TRUE(ModifyObject(*view));
    // The renamed block replaces the old one and is preceded by a blank line, since the dialog's
    // text starts with a line break.
    EXPECT_TRUE(view->toPlainText().endsWith(
        "</LEARN>\n<DO>\n</DO>\n\n<TEXTSTYLE>\n\tNAME = \"Huge\"\n\tBOLD = on\n</TEXTSTYLE>\nx\n"))
        << view->toPlainText().toStdString();
    // A single undo restores the whole previous text, so the replacement was one edit.
    view->undo();
    EXPECT_EQ(view->toPlainText(), before);
}

TEST_F(ObjectDialogsTest, ModifyTellsOfATokenThatDoesNotFitAndStillOpens) {
    const std::string script = std::string(kScript) + "<SOUND NAME = \"S\" LOOP = on CLICK>\nx\n";
    // The caret is on LOOP in a sound declaration that also carries CLICK. Modify reports that
    // token, still opens the dialog, and the written declaration drops it.
    ScriptView* view = Open(script, static_cast<int>(script.find("LOOP")));
    QString message;
    OnModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        OnModal<QDialog>([](QDialog& d) { d.accept(); });
        box.accept();
    });
    EXPECT_TRUE(ModifyObject(*view));
    EXPECT_EQ(message, "Object definition error");
    EXPECT_TRUE(view->toPlainText().contains("<SOUND NAME = \"S\" LOOP = on>\nx"));
}

TEST_F(ObjectDialogsTest, ModifyDoesNothingOutsideAnObjectDeclaration) {
    const std::string script = kScript;
    // Inside the LEARN tag there is no object declaration, so Modify returns false.
    ScriptView* view = Open(script, static_cast<int>(script.find("<LEARN>")) + 2);
    EXPECT_FALSE(ModifyObject(*view));
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(static_cast<int>(script.find("</FRAME>")) - 1);  // between two tags
    view->setTextCursor(cursor);
    EXPECT_FALSE(ModifyObject(*view));
    // Neither attempt changed the text.
    EXPECT_EQ(view->toPlainText().toStdString(), script);
}

}  // namespace
