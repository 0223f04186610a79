// The presentation window offscreen: placement, the mouse and keys reaching the scene, the exit
// dialog and the end of the presentation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "medialib/buttons/bmp_btn.h"
#include "platform/gdi/surface.h"
#include "platform/message/message_display.h"
#include "platform/testing/test_application.h"
#include "runtime/document/script_error.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/objects/vbutton.h"
#include "runtime/view/exit_dialog.h"
#include "runtime/view/frame_erase.h"
#include "runtime/view/information_box.h"
#include "runtime/view/presentation_window.h"
#include "runtime/view/vistrel_view.h"
#include "script/error_report.h"

namespace {

// Creates the shared QApplication under this name on first use; each test calls it before it
// builds any widget.
QApplication& App() { return test_application::Get<QApplication>("runtime_view_tests"); }

// Wraps a frame opening tag, the declarations of scene s and the DO commands in the header, LEARN
// and DO blocks. The FRAME tag that frame opens is closed here, after the declarations.
std::string Script(const std::string& frame, const std::string& declarations, const std::string& commands,
                   const std::string& header = "<APP NAME = \"t\">") {
    return header + "\n<LEARN>\n" + frame + "\n<SCENE NAME = \"s\">\n" + declarations +
           "\n</FRAME>\n</LEARN>\n<DO>\n" + commands + "\n</DO>\n";
}

// A 640 × 480 base frame with no POSITION, so the window is centred on the test screen.
const char kBase[] = "<FRAME NAME = \"base\" SIZE = 640, 480>";

// The global position is mapped from the widget point so that it agrees with the local one.
// sendEvent delivers the event synchronously, so the view has handled it when this returns.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), button, held, keys);
    QCoreApplication::sendEvent(&widget, &event);
}

// A press and then a release at the same point; the release carries no held buttons, as a real one
// does.
void Click(QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    SendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, keys);
    SendMouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, keys);
}

// Only a press is sent, because the view's key handling acts on presses alone.
void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers keys) {
    QKeyEvent event(QEvent::KeyPress, key, keys);
    QCoreApplication::sendEvent(&widget, &event);
}

// Abandons the run at the first error as the runtime's report does, without ending the test
// application's event loop.
class AbandoningReport : public ErrorReport {
public:
    // Records the message and abandons, so the run stops at its first error and the test can count
    // the errors reported.
    Outcome Report(const ScriptDiagnostic& diagnostic) override {
        errors.push_back(diagnostic.message);
        return Outcome::Abandon;
    }
    std::vector<std::string> errors;
};

class ViewTest : public ::testing::Test {
protected:
    // The scoped display catches ShowMessage text, such as the colour depth warning, in messages
    // instead of showing it.
    void SetUp() override {
        App();
        display_ = std::make_unique<ScopedMessageDisplay>(
            [this](const std::string&, const std::string& text) { messages.push_back(text); });
    }
    // The window goes before the document, because its view holds a reference to that document.
    void TearDown() override {
        window.reset();
        doc.reset();
        display_.reset();
    }

    // Loads the script as the start timer does, with the window placing itself; then starts it.
    void Load(const std::string& script, bool start = true, int colourDepth = 32) {
        doc = std::make_unique<CVistrelDoc>();
        window = std::make_unique<PresentationWindow>(*doc);
        // The placer is set before parsing, so the base frame places the window while the script
        // loads, as the placement test expects.
        doc->SetWindowPlacer(window.get());
        // Replaces the default handler, which would end the test application's event loop with the
        // code.
        View().SetEndHandler([this](int code) { endCode = code; });
        // Replaces the modal ExitDialog with a counter and a preset answer, so no nested loop
        // waits for a click.
        View().SetExitConfirmation([this] {
            ++exitDialogs;
            return confirmExit;
        });
        // Overrides the real screen depth that BeginPresentation would check.
        View().SetColourDepth(colourDepth);
        doc->Reader().SetErrorReport(&report);
        doc->Reader().OpenScriptText(script);
        ASSERT_TRUE(doc->ParseScript());
        window->show();
        // With start false only the placement from parsing is seen, and no scene has been shown.
        if (start) View().BeginPresentation();
    }

    CVistrelView& View() { return *window->View(); }
    CVButton& Button(const std::string& name) { return *static_cast<CVButton*>(doc->FindObject(name)); }

    // Every test sees a 1024 × 768 screen, and the centring expectations depend on that size.
    gdi::ScopedScreenSize screen_{1024, 768};
    AbandoningReport report;
    std::unique_ptr<CVistrelDoc> doc;
    std::unique_ptr<PresentationWindow> window;
    std::vector<std::string> messages;
    // Stays -1 until the end handler runs.
    int endCode = -1;
    int exitDialogs = 0;
    // The answer the exit confirmation gives; a test may change it between clicks.
    bool confirmExit = true;

private:
    std::unique_ptr<ScopedMessageDisplay> display_;
};

TEST_F(ViewTest, WindowStartsAsATinyFramelessWindowWithTheProgramIcon) {
    doc = std::make_unique<CVistrelDoc>();
    window = std::make_unique<PresentationWindow>(*doc);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1, 1));
    EXPECT_EQ(View().geometry(), QRect(0, 0, 1, 1));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, BaseFramePlacesTheWindow) {
    struct Case {
        const char* frame;
        const char* header;
        QRect window;
        QRect view;
        bool blackout;
    };
    // Centring on the 1024 × 768 screen gives (1024 − 640) / 2 = 192 and (768 − 480) / 2 = 144.
    // When POSITION comes before NAME it is added to that offset, giving 10 + 192 = 202 and 20 +
    // 144 = 164.
    const Case cases[] = {
        // Centred on the 1024 × 768 screen.
        {kBase, "<APP NAME = \"t\">", {192, 144, 640, 480}, {0, 0, 640, 480}, false},
        // POSITION after NAME in the first frame: where it says.
        {"<FRAME NAME = \"base\" POSITION = 10, 20 SIZE = 640, 480>",
         "<APP NAME = \"t\">",
         {10, 20, 640, 480},
         {0, 0, 640, 480},
         false},
        // POSITION before NAME is moved by the centring.
        {"<FRAME POSITION = 10, 20 NAME = \"base\" SIZE = 640, 480>",
         "<APP NAME = \"t\">",
         {202, 164, 640, 480},
         {0, 0, 640, 480},
         false},
        // No base frame: the window stays a 1 × 1 popup at the origin.
        {"<FRAME NAME = \"f\" SIZE = 640, 480>", "<APP NAME = \"t\">", {0, 0, 1, 1}, {0, 0, 1, 1}, false},
        // BLACKOUT: the window takes the screen, the view the frame's place inside it.
        {kBase, "<APP NAME = \"t\" BLACKOUT = on>", {0, 0, 1024, 768}, {192, 144, 640, 480}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // start is false, so only the placement made while parsing is checked.
        Load(Script(c.frame, "", "SCENE(s) WAIT", c.header), false);
        EXPECT_EQ(window->geometry(), c.window);
        EXPECT_EQ(View().geometry(), c.view);
        EXPECT_EQ(window->Blackout(), c.blackout);
        // The front buffer follows the view's size.
        EXPECT_EQ(View().FrontSurface().Width(), c.view.width());
    }
}

// Request counts each call whatever the flag says. It returns true only from the third call on,
// and then only when the flag passed is true.
TEST(FrameEraseTest, FillsBlackFromTheThirdRequestOnAndOnlyWithBlackout) {
    struct Case {
        const char* name;
        std::vector<bool> blackout;  // the window's flag at each request
        std::vector<bool> fills;
    };
    const Case cases[] = {
        {"blackout from the start", {true, true, true, true}, {false, false, true, true}},
        {"never without blackout", {false, false, false, false}, {false, false, false, false}},
        // Requests made before the blackout count towards the three.
        {"blackout set late", {false, false, false, true}, {false, false, false, true}},
        {"blackout set at the second", {false, true, true}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameErase erase;
        std::vector<bool> fills;
        // The flags are fed in order, one Request per entry, on a fresh FrameErase for each case.
        for (bool blackout : c.blackout) fills.push_back(erase.Request(blackout));
        EXPECT_EQ(fills, c.fills);
    }
}

// One paint of the main window alone (an erase request), over a red picture so that what the
// window leaves undrawn shows.
QRgb PaintWindowOverRed(PresentationWindow& window, QPoint at) {
    // The image starts red, so pixels the paint leaves alone stay red while a fill shows as black.
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    // Each render runs the window's paintEvent once, so each call counts as one erase request.
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image.pixel(at);
}

TEST_F(ViewTest, BlackoutFillsAtOnceThenLeavesTwoEraseRequestsUndrawn) {
    doc = std::make_unique<CVistrelDoc>();
    window = std::make_unique<PresentationWindow>(*doc);
    // With blackout the window takes the whole screen, and the view takes 192,144 to 832,624,
    // which is 640 × 480 and centred.
    window->Place({{0, 0, 1024, 768}, {192, 144, 832, 624}, true});
    EXPECT_EQ(View().geometry(), QRect(192, 144, 640, 480));
    const QPoint outsideView(10, 10);
    // Placing the blackout fills black at once; that fill is not an erase request.
    EXPECT_EQ(PaintWindowOverRed(*window, outsideView), qRgb(0, 0, 0));
    // The first and second requests draw nothing; from the third on the window fills black.
    EXPECT_EQ(PaintWindowOverRed(*window, outsideView), qRgb(255, 0, 0));
    EXPECT_EQ(PaintWindowOverRed(*window, outsideView), qRgb(255, 0, 0));
    // The fourth render is the third erase request, the first that fills.
    EXPECT_EQ(PaintWindowOverRed(*window, outsideView), qRgb(0, 0, 0));
    // Without blackout a placed window still never erases.
    auto plainDoc = std::make_unique<CVistrelDoc>();
    // A window of its own: Place without blackout never sets the pending fill, and the flag passed
    // to the erase count stays false.
    PresentationWindow plain(*plainDoc);
    plain.Place({{0, 0, 640, 480}, {0, 0, 640, 480}, false});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PaintWindowOverRed(plain, {0, 0}), qRgb(255, 0, 0));
}

TEST_F(ViewTest, StartShowsTheFirstSceneAndPaintsFromTheFrontBuffer) {
    Load(Script(kBase, "<BUTTON NAME = \"b\" POSITION = 10, 10 SIZE = 50, 30 ACTION = NONE>",
                "SCENE(s) BUTTON(b) WAIT"));
    // If the presentation ended, the first message shown says why.
    EXPECT_EQ(endCode, -1) << (messages.empty() ? "" : messages.front());
    const QImage front = View().FrontSurface().FrontBuffer()->Image();
    // The white background, with the button drawn over it.
    EXPECT_EQ(front.pixel(300, 300), qRgb(255, 255, 255));
    // (20, 15) lies inside the button's rectangle, 10,10 to 60,40.
    EXPECT_NE(front.pixel(20, 15), qRgb(255, 255, 255));
    // What Qt shows is the front buffer as it is.
    EXPECT_EQ(View().grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(20, 15),
              front.pixel(20, 15));
}

TEST_F(ViewTest, ClickGoesToTheLastOfOverlappingButtons) {
    Load(Script(kBase,
                "<BUTTON NAME = \"a\" TYPE = STATE POSITION = 10, 10 SIZE = 50, 30 ACTION = NONE>\n"
                "<BUTTON NAME = \"b\" TYPE = STATE POSITION = 30, 20 SIZE = 50, 30 ACTION = NONE>",
                "SCENE(s) BUTTON(a) BUTTON(b) WAIT"));
    // (40, 30) lies in both a (10..60, 10..40) and b (30..80, 20..50). b was put on the scene
    // after a, so it lies on top and takes the click.
    Click(View(), {40, 30});
    EXPECT_TRUE(Button("b").on_);
    EXPECT_FALSE(Button("a").on_);
    // Where only a lies, a takes it.
    Click(View(), {12, 12});
    EXPECT_TRUE(Button("a").on_);
    // A Ctrl click selects for the layout edit and presses nothing.
    Click(View(), {12, 12}, Qt::ControlModifier);
    EXPECT_TRUE(Button("a").on_);
    EXPECT_TRUE(Button("a").selected_);
}

TEST_F(ViewTest, LayoutSelectionIsDraggedAndAPlainClickElsewhereClearsIt) {
    Load(Script(kBase,
                "<BUTTON NAME = \"a\" POSITION = 10, 10 SIZE = 50, 30 ACTION = NONE>\n"
                "<BUTTON NAME = \"b\" POSITION = 100, 10 SIZE = 50, 30 ACTION = NONE>",
                "SCENE(s) BUTTON(a) BUTTON(b) WAIT"));
    // Two Ctrl clicks build a selection of both buttons.
    Click(View(), {20, 20}, Qt::ControlModifier);
    Click(View(), {110, 20}, Qt::ControlModifier);
    EXPECT_EQ(View().Layout().CountSelected(), 2);
    // A plain press inside a selected entry drags the whole selection; nothing is pressed.
    SendMouse(View(), QEvent::MouseButtonPress, {30, 25}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(View(), QEvent::MouseMove, {36, 29}, Qt::NoButton, Qt::LeftButton);
    SendMouse(View(), QEvent::MouseMove, {40, 35}, Qt::NoButton, Qt::LeftButton);
    SendMouse(View(), QEvent::MouseButtonRelease, {40, 35}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Button("a").rect_, (gdi::RECT{20, 20, 70, 50}));
    EXPECT_EQ(Button("b").rect_, (gdi::RECT{110, 20, 160, 50}));
    // The drag never pressed the button, so its state stays normal.
    EXPECT_EQ(Button("a").state_, kStateNormal);
    // The trackers show around the selection: the focus's handles reach outside its rectangle.
    EXPECT_NE(View().FrontSurface().FrontBuffer()->Image().pixel(106, 16),
              View().FrontSurface().FrontBuffer()->Image().pixel(300, 300));
    // A plain click on empty screen goes through ClickScene, which clears the selection.
    Click(View(), {300, 300});
    EXPECT_EQ(View().Layout().CountSelected(), 0);
}

TEST_F(ViewTest, PointerRollsOverAndLeaves) {
    Load(Script(kBase, "<BUTTON NAME = \"r\" POSITION = 10, 10 SIZE = 50, 30 ACTION = NONE>",
                "SCENE(s) BUTTON(r) WAIT"));
    // A move with no buttons held reaches the roll-over loop, since no drag, pen or layout drag is
    // active.
    SendMouse(View(), QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Button("r").state_, kStateRolledOver);
    SendMouse(View(), QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Button("r").state_, kStateNormal);
}

TEST_F(ViewTest, DoDragButtonFollowsThePointerWhileTheLeftButtonIsHeld) {
    Load(Script(kBase, "<BUTTON NAME = \"d\" POSITION = 10, 10 SIZE = 50, 30 ACTION = DoDrag(\"\")>",
                "SCENE(s) BUTTON(d) WAIT"));
    // The press turns a DoDrag button into the dragged one, at 20,20.
    SendMouse(View(), QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(View(), QEvent::MouseMove, {25, 27}, Qt::NoButton, Qt::LeftButton);
    SendMouse(View(), QEvent::MouseMove, {35, 30}, Qt::NoButton, Qt::LeftButton);
    // Any other key state ends the drag.
    SendMouse(View(), QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(View(), QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::LeftButton);
    // The first two moves add 5,7 and then 10,3, so 10,10,60,40 becomes 25,20,75,50. The Shift
    // move ends the drag, and the move to 200,200 then changes nothing.
    EXPECT_EQ(Button("d").rect_, (gdi::RECT{25, 20, 75, 50}));
}

TEST_F(ViewTest, EscapeDoesNothingAndCtrlF12WritesTheTokenListing) {
    Load(Script(kBase, "", "SCENE(s) WAIT"));
    // The file is removed first, so finding it afterwards shows that this test wrote it.
    const QString listing = QCoreApplication::applicationDirPath() + "/Debug.txt";
    QFile::remove(listing);
    SendKey(View(), Qt::Key_Escape, Qt::NoModifier);
    // Lets any queued close or end run before the test checks that none happened.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(endCode, -1);
    SendKey(View(), Qt::Key_F12, Qt::ControlModifier);
    QFile file(listing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().isEmpty());
    file.close();
    QFile::remove(listing);
}

TEST_F(ViewTest, ExitButtonAsksAndClosesOnlyWhenConfirmed) {
    Load(Script(kBase, "<BUTTON NAME = \"exit\" POSITION = 10, 10 SIZE = 50, 30>",
                "SCENE(s) BUTTON(exit) WAIT"));
    // The first click is refused and the second confirmed; each click asks once.
    confirmExit = false;
    Click(View(), {20, 20});
    // RequestClose queues the close, so events must be processed before the window is hidden.
    QCoreApplication::processEvents();
    EXPECT_EQ(exitDialogs, 1);
    EXPECT_TRUE(window->isVisible());
    confirmExit = true;
    Click(View(), {20, 20});
    QCoreApplication::processEvents();
    EXPECT_EQ(exitDialogs, 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(View().CloseRequested());
}

TEST_F(ViewTest, ExitDialogOkAcceptsAndCancelRejects) {
    for (bool ok : {true, false}) {
        // open, not exec, so the click runs without a nested event loop.
        ExitDialog dialog;
        dialog.open();
        (ok ? dialog.OkButton() : dialog.CancelButton())->Click();
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(ViewTest, ScriptErrorInAClickEndsThePresentationWith101) {
    Load(Script(kBase, "<BUTTON NAME = \"b\" POSITION = 10, 10 SIZE = 50, 30 ACTION = DoImage(\"nothing\")>",
                "SCENE(s) BUTTON(b) WAIT"));
    Click(View(), {20, 20});
    // The click's action fails to run, the report abandons, and Guarded ends the run with
    // kExitScriptError.
    EXPECT_EQ(endCode, kExitScriptError);
    // Nothing runs after the end.
    Click(View(), {20, 20});
    EXPECT_EQ(report.errors.size(), 1u);
}

TEST_F(ViewTest, RightClickShowsTheInformationBox) {
    Load(Script(kBase, "", "SCENE(s) WAIT",
                "<APP NAME = \"Show\" VERSION = 2.5 AUTHOR = \"Ann\" COMMENT = \"Line one\">"));
    std::string shown;
    // The information box runs a modal loop inside the press handler. This 5 ms timer fires within
    // that loop, reads the box's texts and presses OK to end it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<InformationBox*>(top);
            if (!box || !box->isVisible()) continue;
            shown = (box->Project()->text() + "|" + box->Version()->text() + "|" + box->Author()->text() +
                     "|" + box->Comment()->toPlainText())
                        .toStdString();
            box->OkButton()->Click();
        }
    });
    poll.start(5);
    // No button lies at (300, 300), so the right click goes straight to the information box.
    SendMouse(View(), QEvent::MouseButtonPress, {300, 300}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(shown, "Show|2.5|Ann|Line one");
}

TEST_F(ViewTest, ColourDepthOfEightBitsIsWarnedOnceBeforeTheFirstScene) {
    // A depth of 8 shows exactly one message; the second Load, at 16, adds none.
    Load(Script(kBase, "", "SCENE(s) WAIT"), true, 8);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().rfind("Your colour depth is currently 8 bits per pixel. Although", 0), 0u);
    Load(Script(kBase, "", "SCENE(s) WAIT"), true, 16);
    EXPECT_EQ(messages.size(), 1u);
}

// A sound as the click sees it: it records the points it was offered.
class FakeSound : public CVRect {
public:
    // Reports the Sound class so that ClickScene offers it untaken clicks; returning false leaves
    // the click untaken.
    VClass ClassRecord() const override { return VClass::Sound; }
    bool MouseDown(gdi::POINT point) override {
        offered.push_back(point);
        return false;
    }
    std::vector<gdi::POINT> offered;
};

TEST_F(ViewTest, ClickThatNoButtonTakesGoesToEverySoundAndAnimation) {
    Load(Script(kBase, "<BUTTON NAME = \"b\" POSITION = 10, 10 SIZE = 50, 30 ACTION = NONE>",
                "SCENE(s) BUTTON(b) WAIT"));
    FakeSound early;
    FakeSound late;
    // One fake goes at index 1, below the button, and one at the end, above it, so media on either
    // side are checked.
    auto& list = doc->run_.displayList;
    list.insert(list.begin() + 1, &early);
    list.push_back(&late);
    // The button takes this one: no media hears of it.
    Click(View(), {20, 20});
    EXPECT_TRUE(early.offered.empty());
    // Empty screen: every sound gets it, wherever it is (this is what ends a SYNC wait).
    Click(View(), {300, 300});
    ASSERT_EQ(early.offered.size(), 1u);
    ASSERT_EQ(late.offered.size(), 1u);
    EXPECT_EQ(early.offered.front(), (gdi::POINT{300, 300}));
    // The list holds raw pointers to these locals, so they are removed before they go out of scope
    // while the document lives on.
    std::erase(list, &early);
    std::erase(list, &late);
}

}  // namespace
