#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "tests/e2e/screen_grab.h"
#include "tests/e2e/shown_storyboard.h"
#include "tests/e2e/xdo.h"

// A running presentation window, checked against the export of the same show: the screen must
// show the export's pictures exactly, scene after scene, as its buttons are clicked.
//
// Call order: Find, then any of the checks; each reports what failed and returns false.
class PresentationOnScreen {
public:
    PresentationOnScreen(const Xdo& xdo, const ScreenGrab& grab, const ShownStoryboard& board)
        : xdo_(xdo), grab_(grab), board_(board) {}

    // Waits for a window among candidates() that has the view's size.
    bool Find(const std::function<QStringList()>& candidates, int ms);
    const QString& Window() const { return window_; }

    // Waits until the screen shows one of the export's pictures; its index, or -1 (reported).
    int WaitForPicture(int ms);
    // Clicks buttons to reach every scene the start scene leads to, comparing each; the picture the
    // walk ends on, or -1.
    int WalkScenes(int picture);
    // The pointer on each button of the picture: at least one changes inside its rectangle, and the
    // picture comes back exactly once the pointer leaves.
    bool CheckRollOver(int picture);
    // Clicks the picture's exit button and OK in the dialog that asks; pid must then end with 0.
    bool ExitThroughDialog(int picture, qint64 pid,
                           const std::function<std::optional<int>(int)>& waitForExit);

private:
    QImage Screen() const { return grab_.Grab(place_); }
    QPoint OnScreen(const ShownButton& button) const { return place_.topLeft() + button.rect.center(); }
    // A place for the pointer in the window where no button of the show lies.
    QPoint Away() const;
    // Moves the pointer onto the button, a pixel this way and that, until the button shows its
    // rolled look; false when it does not within ms.
    bool RollOnto(const ShownButton& button, const QImage& unrolled, int ms);
    // Clicks the button once it shows that the presentation takes input: a press during a
    // transition only ends the transition, and the screen may already show the scene then.
    bool ClickWhenReady(const ShownButton& button, const QImage& unrolled);
    void ReportMismatch(const QImage& screen) const;

    const Xdo& xdo_;
    const ScreenGrab& grab_;
    const ShownStoryboard& board_;
    QString window_;
    QRect place_;
};
