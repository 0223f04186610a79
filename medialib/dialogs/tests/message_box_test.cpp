/*
 * Tests CMessageBox: the title, text, control IDs and button caption it shows, its size and button
 * place in dialog units, and how it closes on OK and on Escape. They also test the message display
 * hook. Under ScopedMessageDisplay, ShowMessage either opens a modal box and blocks until it
 * closes, or hands the title and text to a plain function and returns. Two cases compare the
 * background and the whole dialog with stored reference images.
 */
#include "medialib/dialogs/message_box.h"
#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/tests/test_support.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "platform/message/message_display.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // App() runs before every test, ahead of any widget being made.
    void SetUp() override { App(); }
};

// The key press is sent synchronously, so the dialog has handled Escape by the time the call
// returns.
void PressEscape(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

}  // namespace

TEST_F(MessageBoxTest, ShowsTitleAndTextAsDialog132) {
    CMessageBox box("Syntax error", "3.7 (12) Got 'ID' (Bogus) symbol, expected '='");
    EXPECT_EQ(box.windowTitle(), "Syntax error");
    EXPECT_EQ(box.TextControl()->text(), "3.7 (12) Got 'ID' (Bogus) symbol, expected '='");
    EXPECT_EQ(ControlId(box.TextControl()), 1001);
    EXPECT_TRUE(box.TextControl()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(box.OkButton()->Caption(), "U:<OKN~D:<OKA~L:/~");
    EXPECT_EQ(ControlId(box.OkButton()), 1);
    // Expected rectangles are computed in dialog units through DialogUnitsToPixels rather than
    // written as fixed pixels, so the expectation follows whatever that conversion yields.
    const gdi::RECT ok = DialogUnitsToPixels(210, 7, 47, 14);
    EXPECT_EQ(box.OkButton()->geometry(), QRect(ok.left, ok.top, ok.Width(), ok.Height()));
    const gdi::RECT client = DialogUnitsToPixels(0, 0, 264, 114);
    EXPECT_EQ(box.size(), QSize(client.Width(), client.Height()));
}

TEST_F(MessageBoxTest, ClosesOnOkAndOnEscape) {
    {
        CMessageBox box("Title", "Text");
        box.show();
        box.OkButton()->Click();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
    {
        CMessageBox box("Title", "Text");
        box.show();
        PressEscape(&box);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
}

TEST_F(MessageBoxTest, InstalledAsTheMessageDisplayItBlocksUntilClosed) {
    const ScopedMessageDisplay display(MessageBoxDisplay());
    QString seenTitle, seenText;
    // A zero-delay timer fires once an event loop runs, which here is inside the box's modal loop
    // while ShowMessage blocks. It records what the box shows, then closes it with Escape so that
    // ShowMessage can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<CMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenTitle = box->windowTitle();
        seenText = box->TextControl()->text();
        PressEscape(box);
    });
    ShowMessage("Vistrel", "Could not find the following resource: a.bmp");
    EXPECT_EQ(seenTitle, "Vistrel");
    EXPECT_EQ(seenText, "Could not find the following resource: a.bmp");
}

TEST_F(MessageBoxTest, HeadlessDisplayRecordsAndReturns) {
    std::vector<std::pair<std::string, std::string>> shown;
    // A plain function as the display: ShowMessage passes the title and text to it, and the test
    // only checks what was recorded.
    const ScopedMessageDisplay display(
        [&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
    ShowMessage("Syntax error", "1.1 Error: unclosed string");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Syntax error");
}

// The built-in background tiled over the client area with the thinking figure keyed on magenta.
TEST_F(MessageBoxTest, BackgroundPicture) {
    CMessageBox box("Title", "Text");
    ExpectImage(box.Background().FrontBuffer()->Image(), "message_box_background");
}

TEST_F(MessageBoxTest, WholeDialogPicture) {
    CMessageBox box("Syntax error", "3.7 (12) Got 'ID' (Bogus) symbol, expected '='");
    ExpectImage(box.grab().toImage(), "message_box");
}
