/*
 * Tests the layout palette, its Display Objects check box and the button text editor, all on a
 * fixture that parses a two-button script and gives both buttons to a LayoutMode. The palette test
 * drives LayoutMode through the palette's controls and checks the buttons' rectangles and the
 * outcomes the palette reports. Messages are captured into messages instead of shown. mode is
 * built from doc and list, so both are declared before it; list is filled only in SetUp.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <set>

#include "medialib/buttons/bmp_btn.h"
#include "medialib/controls/control_id.h"
#include "platform/message/message_display.h"
#include "platform/testing/test_application.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/layout/button_text_editor.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/layout/layout_palette.h"
#include "runtime/layout/palette_controls.h"
#include "runtime/objects/vbutton.h"

namespace {

using namespace layout;

// Widgets cannot be made without a QApplication, so every fixture asks the test helper for one
// under this suite's name.
void NeedApp() { test_application::Get<QApplication>("layout_widget_tests"); }

class LayoutWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        NeedApp();
        // Scene Intro shows A at 10,10 sized 100x40 and B at 200,50 sized 60x30; the rectangle
        // checks below start from these numbers.
        doc.Reader().OpenScriptText(
            "<APPLICATION NAME = \"W\">\n<LEARN>\n<FRAME NAME = \"base\" SIZE = 640, 480>\n"
            "<SCENE NAME = \"Intro\">\n"
            "<BUTTON NAME = \"A\" POS = 10, 10 SIZE = 100, 40 TEXT = \"One\">\n"
            "<BUTTON NAME = \"B\" POS = 200, 50 SIZE = 60, 30 TEXT = \"Two\">\n"
            "</FRAME>\n</LEARN>\n<DO>\nSCENE(Intro) BUTTON(A) BUTTON(B) END\n</DO>\n");
        ASSERT_TRUE(doc.ParseScript());
        // The buttons are given to LayoutMode in the order A, then B.
        list = {doc.FindObject("A"), doc.FindObject("B")};
    }
    // The cast is unchecked, so only names of BUTTON objects in the script may be passed.
    CVButton& Button(const char* name) { return *static_cast<CVButton*>(doc.FindObject(name)); }

    std::vector<std::pair<std::string, std::string>> messages;
    // While display_ lives, every message goes into messages, so a test can check its text.
    ScopedMessageDisplay display_{
        [this](const std::string& title, const std::string& text) { messages.emplace_back(title, text); }};
    CVistrelDoc doc;
    std::vector<CVRect*> list;
    LayoutMode mode{doc, list};
    std::vector<int> outcomes;
};

TEST_F(LayoutWidgets, ThePaletteHasItsControlsAndRunsTheirCommands) {
    LayoutPalette palette(mode, [this](int outcome) { outcomes.push_back(outcome); });
    EXPECT_EQ(palette.windowTitle(), "Layout");
    EXPECT_TRUE(palette.windowFlags().testFlag(Qt::Tool));
    std::set<int> ids;
    for (const PaletteControl& control : kPaletteControls) {
        QWidget* widget = FindControl(&palette, control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        EXPECT_EQ(widget->toolTip().toStdString(), control.toolTip);
        ids.insert(control.id);
        if (auto* button = qobject_cast<CBmpBtn*>(widget)) {
            EXPECT_EQ(button->Caption(), control.caption);
        }
    }
    // A duplicated id in kPaletteControls would shrink the set below 22 and fail here.
    EXPECT_EQ(ids.size(), 22u);

    // (20,20) lies inside A (10..110, 10..50) and (210,60) inside B (200..260, 50..80).
    mode.OnCtrlClick({20, 20});
    mode.OnCtrlClick({210, 60});                                  // B is the focus
    static_cast<CBmpBtn*>(FindControl(&palette, 1014))->Click();  // align left
    // Aligning left moves A's left edge to that of the focus, B, at 200.
    EXPECT_EQ(Button("A").rect_.left, 200);
    // A held move button acts on each repeated notification, not on the click.
    auto* moveRight = static_cast<CBmpBtn*>(FindControl(&palette, 1025));
    // Each hover notification moves A by one pixel, so two take it from 200 to 202.
    emit moveRight->command(1025, CBmpBtn::kHoverCode);
    emit moveRight->command(1025, CBmpBtn::kHoverCode);
    EXPECT_EQ(Button("A").rect_.left, 202);
    // There are three Redraw outcomes: one from the align click and one from each notification.
    EXPECT_EQ(outcomes, (std::vector<int>(3, static_cast<int>(PaletteOutcome::Redraw))));

    // Revert reads the token list back; a write that cannot happen says why.
    static_cast<CBmpBtn*>(FindControl(&palette, kIdRevert))->Click();
    // Reading the token list back returns A to its scripted left edge of 10.
    EXPECT_EQ(Button("A").rect_.left, 10);
    EXPECT_EQ(outcomes.back(), static_cast<int>(PaletteOutcome::RepaintAll));
    // The document came from script text, and the test expects making the layout permanent to fail
    // with exactly one message.
    static_cast<CBmpBtn*>(FindControl(&palette, kIdMakePermanent))->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("cannot be written"), std::string::npos);
}

TEST_F(LayoutWidgets, DisplayObjectsShowsTheInverseOfOutlinesOnly) {
    LayoutPalette palette(mode, {});
    // outlinesOnly is set before show, so the box must take the mode's state when shown and not
    // only when the palette is built.
    mode.outlinesOnly = true;
    palette.show();
    EXPECT_FALSE(palette.DisplayObjects()->isChecked());
    palette.DisplayObjects()->setChecked(true);
    EXPECT_FALSE(mode.outlinesOnly);
    // The box was checked at the step above; showing the palette again must reread outlinesOnly
    // and uncheck it.
    palette.close();  // only hides
    mode.outlinesOnly = true;
    palette.show();
    EXPECT_FALSE(palette.DisplayObjects()->isChecked());
}

TEST_F(LayoutWidgets, TheTextEditorChangesTheButtonWhileTyping) {
    // The button stores CR LF line ends; the editor shows plain LF lines and writes CR LF back.
    Button("A").text_ = "One\r\nTwo";
    std::vector<gdi::RECT> invalidated;
    ButtonTextEditor editor(mode, Button("A"), [&](const gdi::RECT& r) { invalidated.push_back(r); });
    EXPECT_EQ(editor.windowTitle(), "EDIT BUTTON TEXT");
    EXPECT_EQ(editor.Edit()->toPlainText(), "One\nTwo");
    // Filling the editor from the button is not a change, so nothing is invalidated yet.
    EXPECT_TRUE(invalidated.empty());
    editor.Edit()->setPlainText("Uno\nDos\nTres");
    EXPECT_EQ(Button("A").text_, "Uno\r\nDos\r\nTres");
    ASSERT_FALSE(invalidated.empty());
    // A lies at 10,10 with size 100x40, which gives right 110 and bottom 50.
    EXPECT_EQ(invalidated.back(), (gdi::RECT{10, 10, 110, 50}));
    // Revert also undoes text typed in the editor, back to the scripted "One".
    mode.Revert();
    EXPECT_EQ(Button("A").text_, "One");
}

}  // namespace
