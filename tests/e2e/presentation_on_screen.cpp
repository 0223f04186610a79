#include "tests/e2e/presentation_on_screen.h"

#include <QDir>
#include <QThread>
#include <algorithm>
#include <set>

#include "tests/e2e/report.h"

namespace {

// A scene arrives through its transition; the slowest ones take a few seconds.
constexpr int kSceneMs = 15000;
// A pointer move or a dialog shows within this (a repaint, not a transition).
constexpr int kReactionMs = 5000;
// A scene in a PAUSE takes no input until the pause is over (a count in hundredths of a second);
// a click there acts only afterwards.
constexpr int kClickMs = 60000;
// A button without a rolled look is given this long before it counts as unchanged; a slow
// transition may still be running when its last picture is already on the screen.
constexpr int kRollMs = 4000;

}  // namespace

bool PresentationOnScreen::Find(const std::function<QStringList()>& candidates, int ms) {
    QRect last;
    const bool found = WaitFor(ms, [&] {
        for (const QString& window : candidates()) {
            const std::optional<QRect> geometry = xdo_.Geometry(window);
            if (!geometry) continue;
            last = *geometry;
            if (geometry->size() != board_.ViewSize()) continue;
            window_ = window;
            place_ = *geometry;
            return true;
        }
        return false;
    });
    if (found) return true;
    if (last.isNull()) return Fail(QStringLiteral("no presentation window appeared"));
    return Fail(QStringLiteral("the presentation window is %1x%2, the export's pictures %3x%4")
                    .arg(last.width())
                    .arg(last.height())
                    .arg(board_.ViewSize().width())
                    .arg(board_.ViewSize().height()));
}

QPoint PresentationOnScreen::Away() const {
    // Inside the window: a button rolls back only when the pointer moves over the view, so a
    // pointer that left the window would leave its button rolled.
    for (int y = 4; y < place_.height(); y += 8) {
        for (int x = 4; x < place_.width(); x += 8) {
            const QRect spot(x - 4, y - 4, 9, 9);
            bool free = true;
            for (const ShownPicture& picture : board_.Pictures())
                for (const ShownButton& button : picture.buttons)
                    if (button.Clickable() && button.rect.intersects(spot)) free = false;
            if (free) return place_.topLeft() + QPoint(x, y);
        }
    }
    return {0, 0};
}

void PresentationOnScreen::ReportMismatch(const QImage& screen) const {
    if (screen.isNull()) {
        Fail(QStringLiteral("the screen cannot be read"));
        return;
    }
    const ShownPicture& closest = board_.Pictures()[board_.Closest(screen)];
    const Difference difference = Compare(screen, closest.image, {}, closest.players);
    // Kept in the test's working folder, to be looked at beside the export's picture.
    const QString kept = QDir::current().absoluteFilePath(QStringLiteral("e2e-screen-") + closest.file);
    screen.save(kept);
    Fail(QStringLiteral(
             "the screen shows none of the export's pictures; closest is %1 (scene %2) with %3 pixels "
             "different within x %4..%5, y %6..%7; the screen is kept in %8")
             .arg(closest.file, closest.scene)
             .arg(difference.pixels)
             .arg(difference.bounds.left())
             .arg(difference.bounds.right())
             .arg(difference.bounds.top())
             .arg(difference.bounds.bottom())
             .arg(kept));
}

int PresentationOnScreen::WaitForPicture(int ms) {
    int matched = -1;
    QImage screen;
    WaitFor(ms, [&] {
        screen = Screen();
        matched = board_.Matching(screen);
        return matched >= 0;
    });
    if (matched < 0) ReportMismatch(screen);
    return matched;
}

bool PresentationOnScreen::RollOnto(const ShownButton& button, const QImage& unrolled, int ms) {
    // The pointer moves that a transition swallows are not sent again; a new move is needed.
    int step = 0;
    return WaitFor(ms, [&] {
        xdo_.MoveTo(OnScreen(button) + QPoint(step++ % 2, 0));
        QThread::msleep(50);
        const QImage screen = Screen();
        return !screen.isNull() && Compare(screen, unrolled, button.rect).pixels > 0;
    });
}

bool PresentationOnScreen::ClickWhenReady(const ShownButton& button, const QImage& unrolled) {
    // A button without a rolled look is clicked once the time is up.
    if (!RollOnto(button, unrolled, kRollMs)) Note(button.name + QStringLiteral(" shows no rolled look"));
    if (!xdo_.Click()) return Fail(QStringLiteral("xdotool cannot click"));
    QThread::msleep(50);
    if (!xdo_.MoveTo(Away())) return Fail(QStringLiteral("xdotool cannot move the pointer"));
    return true;
}

int PresentationOnScreen::WalkScenes(int picture) {
    const std::set<QString> wanted = board_.Reachable();
    std::set<QString> seen;
    // Each click goes one scene nearer the next scene not seen; a show that goes round by itself
    // without showing it would otherwise keep the walk going.
    const size_t maxSteps = 2 * board_.Pictures().size() + 4;
    for (size_t step = 0;; ++step) {
        const ShownPicture& shown = board_.Pictures()[picture];
        if (seen.insert(shown.scene).second) Note(QStringLiteral("the screen shows ") + shown.file);
        if (std::includes(seen.begin(), seen.end(), wanted.begin(), wanted.end())) return picture;
        if (step == maxSteps) {
            Fail(QStringLiteral("after %1 scenes, some were never seen").arg(step));
            return -1;
        }
        // Without a button that leads on, the scene may go on by itself (a PAUSE and a CLICK).
        const ShownButton* button = board_.NextStep(picture, seen);
        if (button) {
            Note(QStringLiteral("click %1 towards %2").arg(button->name, button->target));
            if (!ClickWhenReady(*button, shown.image)) return -1;
        }
        QImage screen;
        int next = -1;
        WaitFor(kClickMs, [&] {
            screen = Screen();
            next = board_.Matching(screen);
            if (next < 0) return false;
            // Without a click the scene may also move on to a later picture of its own: a wait for
            // an animation ends and its buttons come.
            return board_.Pictures()[next].scene != shown.scene || (!button && next != picture);
        });
        if (!button && next >= 0 && next != picture && board_.Pictures()[next].scene == shown.scene) {
            picture = next;
            continue;
        }
        if (next >= 0 && board_.Pictures()[next].scene != shown.scene) {
            const QString& arrived = board_.Pictures()[next].scene;
            if (button && arrived != button->target) {
                Fail(QStringLiteral("a click on %1 in %2 shows %3, not %4")
                         .arg(button->name, shown.scene, arrived, button->target));
                return -1;
            }
            picture = next;
            continue;
        }
        if (next < 0) {
            ReportMismatch(screen);
        } else if (button) {
            Fail(QStringLiteral("a click on %1 in %2 does not lead on").arg(button->name, shown.scene));
        } else {
            Fail(QStringLiteral("scene %1 leads nowhere; never seen: %2")
                     .arg(shown.scene, QStringList(wanted.begin(), wanted.end()).join(u' ')));
        }
        return -1;
    }
}

bool PresentationOnScreen::CheckRollOver(int picture) {
    const ShownPicture& shown = board_.Pictures()[picture];
    int rolled = 0;
    for (const ShownButton& button : shown.buttons) {
        if (!button.Clickable()) continue;
        if (RollOnto(button, shown.image, kRollMs)) {
            ++rolled;
            Note(QStringLiteral("the pointer on %1 changes its look").arg(button.name));
        }
        if (!xdo_.MoveTo(Away())) return Fail(QStringLiteral("xdotool cannot move the pointer"));
        const bool restored = WaitFor(
            kReactionMs, [&] { return Compare(Screen(), shown.image, {}, shown.players).pixels == 0; });
        if (!restored) {
            ReportMismatch(Screen());
            return Fail(QStringLiteral("the screen of %1 does not come back once the pointer leaves %2")
                            .arg(shown.scene, button.name));
        }
    }
    if (rolled == 0)
        return Fail(QStringLiteral("no button of %1 changes under the pointer").arg(shown.scene));
    return true;
}

bool PresentationOnScreen::ExitThroughDialog(int picture, qint64 pid,
                                             const std::function<std::optional<int>(int)>& waitForExit) {
    const ShownPicture& shown = board_.Pictures()[picture];
    const ShownButton* exit = board_.ButtonWithAction(picture, QStringLiteral("EXIT"));
    if (!exit) return Fail(QStringLiteral("scene %1 has no exit button").arg(shown.scene));
    // The dialog is the window that the click brings.
    const QStringList before = xdo_.WindowsOf(pid);
    if (!ClickWhenReady(*exit, shown.image)) return false;
    QString dialog;
    QRect place;
    const bool asked = WaitFor(kReactionMs, [&] {
        for (const QString& window : xdo_.WindowsOf(pid)) {
            if (before.contains(window)) continue;
            const std::optional<QRect> geometry = xdo_.Geometry(window);
            if (!geometry || geometry->width() < 50) continue;
            dialog = window;
            place = *geometry;
            return true;
        }
        return false;
    });
    if (!asked) return Fail(QStringLiteral("the exit button shows no dialog"));
    // OK is the dialog's upper right button: 124, 60, 47 x 14 dialog units of 190 x 118.
    const QPoint ok = place.topLeft() + QPoint(place.width() * 1475 / 1900, place.height() * 67 / 118);
    Note(QStringLiteral("the exit dialog is %1x%2; click OK").arg(place.width()).arg(place.height()));
    if (!xdo_.ClickAt(ok, Away())) return Fail(QStringLiteral("xdotool cannot click"));
    const std::optional<int> code = waitForExit(kReactionMs * 2);
    if (!code) return Fail(QStringLiteral("the runtime does not end after OK in the exit dialog"));
    if (*code != 0) return Fail(QStringLiteral("the runtime ends with %1").arg(*code));
    return true;
}
