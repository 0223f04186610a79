/*
 * Tests drive a real CRectangleDlg through the Qt event loop. App() creates the shared application
 * before any widget exists. ProcessEventsUntil is needed because the measure becomes ready only
 * when the start timer fires, and moves and resizes reach it as events. The tests check the outer
 * rectangle at the start, the client area after a move and a resize, the clipboard text, and the
 * About dialog's placement note.
 */
#include "tools/rectangle/rectangle_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <functional>
#include <ostream>

#include "platform/testing/test_application.h"
#include "tools/rectangle/about_rectangle_dlg.h"

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The same named application is returned on every call; the fixture and the plain TEST both call
// this before building a dialog.
QApplication& App() { return test_application::Get<QApplication>("tools_rectangle_tests"); }

// Runs the event loop until done() holds or a generous deadline passes.
bool ProcessEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // After 5000 ms it gives up and returns false, so ASSERT_TRUE fails instead of the test
        // hanging.
        if (clock.elapsed() > 5000) return false;
        // Each pass handles events for at most 5 ms before done() is checked again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QPushButton* Button(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // The text is compared with the mnemonic ampersand included, as in "&Copy".
        if (button->text() == text) return button;
    }
    return nullptr;
}

class RectangleWindow : public ::testing::Test {
protected:
    RectangleWindow() { App(); }
};

TEST_F(RectangleWindow, StartsAtTwentyTwentyOnTopAndShowsTheOuterRectangleWhenReady) {
    CRectangleDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Rectangle");
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialog.show();
    // Right after show() the 10 ms start timer has not fired yet, so the measure is not ready.
    EXPECT_FALSE(dialog.measure().ready());
    ASSERT_TRUE(ProcessEventsUntil([&] { return dialog.measure().ready(); }));

    const QRect outer = dialog.frameGeometry();
    // Until the first move or resize, the values come from frameGeometry, so they show the outer
    // corner at (20, 20).
    EXPECT_EQ(outer.topLeft(), QPoint(20, 20));
    EXPECT_EQ(dialog.measure().x(), 20);
    EXPECT_EQ(dialog.measure().y(), 20);
    EXPECT_EQ(dialog.measure().width(), outer.width());
    EXPECT_EQ(dialog.measure().height(), outer.height());
    const std::array<QString, 4> expected = {"20", "20", QString::number(outer.width()),
                                             QString::number(outer.height())};
    EXPECT_EQ(dialog.LabelTexts(), expected);

    // Copy before any move copies the start position, with two blanks before SIZE.
    QGuiApplication::clipboard()->clear();
    Button(dialog, "&Copy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString("POSITION = 20, 20  SIZE = %1, %2").arg(outer.width()).arg(outer.height()));
}

TEST_F(RectangleWindow, AfterMovesAndResizesItShowsTheClientArea) {
    CRectangleDlg dialog;
    dialog.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return dialog.measure().ready(); }));
    const QRect outer = dialog.frameGeometry();

    dialog.move(140, 90);
    // Waits for moveEvent to reach the measure, which then holds the client area's corner instead
    // of 20.
    ASSERT_TRUE(ProcessEventsUntil([&] { return dialog.measure().x() != 20; }));
    const QRect client = dialog.geometry();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(140, 90));
    EXPECT_EQ(dialog.measure().x(), client.x());
    EXPECT_EQ(dialog.measure().y(), client.y());
    // A move alone leaves the outer size shown.
    EXPECT_EQ(dialog.measure().width(), outer.width());

    // resize() sets the client area's size, so the measure shows exactly 310 by 125.
    dialog.resize(310, 125);
    ASSERT_TRUE(ProcessEventsUntil([&] { return dialog.measure().width() == 310; }));
    EXPECT_EQ(dialog.measure().height(), 125);
    // The client area is shown, so the width shown is the outer width less the frame.
    EXPECT_EQ(dialog.measure().width(), dialog.geometry().width());
    // The frame adds a border, so the outer width is larger than the client width the measure
    // shows.
    EXPECT_LT(dialog.measure().width(), dialog.frameGeometry().width());
    const std::array<QString, 4> expected = {QString::number(client.x()), QString::number(client.y()), "310",
                                             "125"};
    EXPECT_EQ(dialog.LabelTexts(), expected);

    Button(dialog, "&Copy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString("POSITION = %1, %2  SIZE = 310, 125").arg(client.x()).arg(client.y()));
    // OnCopy puts plain text on the clipboard and no other format.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
}

TEST(AboutRectangle, SaysSoWhereTheWindowSystemPlacesWindows) {
    EXPECT_TRUE(CAboutRectangleDlg::PlacementNote("xcb").isEmpty());
    EXPECT_TRUE(CAboutRectangleDlg::PlacementNote("offscreen").isEmpty());
    // Any name starting with "wayland" gets the note, whatever follows the prefix.
    EXPECT_TRUE(CAboutRectangleDlg::PlacementNote("wayland-egl").contains("Wayland"));
    App();
    CAboutRectangleDlg about;
    EXPECT_EQ(about.windowTitle(), "About Rectangle");
}

}  // namespace
