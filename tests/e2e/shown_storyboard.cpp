/*
 * Loads an export's storyboard.json with its pictures and answers the test's questions about it:
 * which picture the screen matches, which picture is closest, which scenes the start leads to, and
 * which button to click next toward a scene not yet seen. Load fills start_, edges_ (pairs of
 * scenes) and pictures_, and checks that all pictures are one size. Every other method only reads
 * these. Compare underlies Matching and Closest, which leave out each picture's video player
 * rectangles.
 */
#include "tests/e2e/shown_storyboard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <deque>
#include <map>

#include "tests/e2e/report.h"

namespace {

// 16 << 20 bytes is 16 MiB; a larger storyboard is refused before it is read.
constexpr qint64 kMaxStoryboardBytes = 16 << 20;

// The rectangle is left, top, right, bottom with right and bottom outside.
std::optional<QRect> ReadRect(const QJsonObject& object) {
    const QJsonArray rect = object.value(QStringLiteral("rect")).toArray();
    if (rect.size() != 4) return std::nullopt;
    // Turns the exclusive right and bottom into QRect's inclusive corners: [10, 20, 110, 70]
    // becomes a 100×50 rectangle from (10, 20) to (109, 69). Elements that are not numbers read as
    // 0.
    return QRect(QPoint(rect[0].toInt(), rect[1].toInt()), QPoint(rect[2].toInt() - 1, rect[3].toInt() - 1));
}

std::optional<ShownButton> ReadButton(const QJsonObject& object) {
    const std::optional<QRect> rect = ReadRect(object);
    // Load drops a button without a four-element rect instead of failing.
    if (!rect) return std::nullopt;
    ShownButton button;
    button.name = object.value(QStringLiteral("name")).toString();
    button.action = object.value(QStringLiteral("action")).toString();
    button.target = object.value(QStringLiteral("target")).toString();
    button.rect = *rect;
    return button;
}

}  // namespace

Difference Compare(const QImage& a, const QImage& b, const QRect& within, const std::vector<QRect>& skip) {
    Difference difference;
    if (a.size() != b.size()) {
        // Pictures of different sizes count as differing in every pixel of a, bounded by a's whole
        // rectangle.
        difference.pixels = a.width() * a.height();
        difference.bounds = a.rect();
        return difference;
    }
    // A null within means the whole image. Otherwise it is clipped to the image, so the scan-line
    // indexing stays in range.
    const QRect area = within.isNull() ? a.rect() : within.intersected(a.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* lineA = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only the low 24 bits, the RGB bytes, are compared, whatever the top byte holds.
            if ((lineA[x] & 0xFFFFFFu) == (lineB[x] & 0xFFFFFFu)) continue;
            if (std::any_of(skip.begin(), skip.end(), [x, y](const QRect& r) { return r.contains(x, y); }))
                continue;
            ++difference.pixels;
            // bounds starts as a null QRect, so the first |= yields just that pixel, and each
            // later one widens it to the union.
            difference.bounds |= QRect(x, y, 1, 1);
        }
    }
    return difference;
}

std::optional<ShownStoryboard> ShownStoryboard::Load(const QString& dir) {
    QFile file(dir + QStringLiteral("/storyboard.json"));
    // A missing file and one over the size limit get the same message.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStoryboardBytes) {
        Fail(QStringLiteral("cannot read ") + file.fileName());
        return std::nullopt;
    }
    // Text that is not valid JSON gives an empty object, which then fails the start and pictures
    // check below.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    ShownStoryboard board;
    board.start_ = root.value(QStringLiteral("start")).toString();
    for (const QJsonValue& edge : root.value(QStringLiteral("edges")).toArray()) {
        const QJsonArray pair = edge.toArray();
        // edges_ is a set, so a repeated pair is kept once, and an entry that is not exactly two
        // elements is skipped.
        if (pair.size() == 2) board.edges_.insert({pair[0].toString(), pair[1].toString()});
    }
    for (const QJsonValue& value : root.value(QStringLiteral("pictures")).toArray()) {
        const QJsonObject object = value.toObject();
        ShownPicture picture;
        picture.file = object.value(QStringLiteral("file")).toString();
        picture.scene = object.value(QStringLiteral("scene")).toString();
        // Converting to RGB32 lets Compare read rows as 32-bit words. An unreadable file gives a
        // null image and fails the whole load.
        picture.image = QImage(dir + u'/' + picture.file).convertToFormat(QImage::Format_RGB32);
        if (picture.image.isNull()) {
            Fail(QStringLiteral("cannot read the picture ") + picture.file);
            return std::nullopt;
        }
        for (const QJsonValue& button : object.value(QStringLiteral("buttons")).toArray())
            if (const std::optional<ShownButton> read = ReadButton(button.toObject()))
                picture.buttons.push_back(*read);
        for (const QJsonValue& player : object.value(QStringLiteral("players")).toArray())
            if (const std::optional<QRect> rect = ReadRect(player.toObject()); rect && !rect->isEmpty())
                picture.players.push_back(*rect);
        board.pictures_.push_back(std::move(picture));
    }
    // This check runs before the size loop because ViewSize reads pictures_.front() and needs at
    // least one picture.
    if (board.pictures_.empty() || board.start_.isEmpty()) {
        Fail(QStringLiteral("the storyboard has no start scene or no pictures"));
        return std::nullopt;
    }
    for (const ShownPicture& picture : board.pictures_) {
        if (picture.image.size() != board.ViewSize()) {
            Fail(QStringLiteral("the pictures differ in size: ") + picture.file);
            return std::nullopt;
        }
    }
    return board;
}

int ShownStoryboard::Matching(const QImage& screen) const {
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (Compare(screen, pictures_[i].image, {}, pictures_[i].players).pixels == 0)
            return static_cast<int>(i);
    return -1;
}

int ShownStoryboard::Closest(const QImage& screen) const {
    int best = 0;
    // -1 means no count has been seen yet, and strict < keeps the earlier picture on a tie.
    int fewest = -1;
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const int pixels = Compare(screen, pictures_[i].image, {}, pictures_[i].players).pixels;
        if (fewest < 0 || pixels < fewest) {
            fewest = pixels;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::set<QString> ShownStoryboard::Reachable() const {
    std::set<QString> pictured;
    for (const ShownPicture& picture : pictures_) pictured.insert(picture.scene);
    // The start scene counts as reached without any edge, but like every scene it stays in the
    // result only if some picture shows it.
    std::set<QString> reached{start_};
    std::deque<QString> queue{start_};
    while (!queue.empty()) {
        const QString scene = queue.front();
        queue.pop_front();
        for (const auto& [from, to] : edges_)
            if (from == scene && reached.insert(to).second) queue.push_back(to);
    }
    std::set<QString> result;
    for (const QString& scene : reached)
        if (pictured.count(scene)) result.insert(scene);
    return result;
}

const ShownButton* ShownStoryboard::NextStep(int picture, const std::set<QString>& seen) const {
    // Breadth first over the buttons of every scene's pictures, remembering each scene's first hop.
    std::map<QString, std::set<QString>> targets;
    for (const ShownPicture& shown : pictures_)
        for (const ShownButton& button : shown.buttons)
            if (!button.target.isEmpty()) targets[shown.scene].insert(button.target);
    std::map<QString, const ShownButton*> firstHop;
    std::deque<QString> queue;
    for (const ShownButton& button : pictures_[picture].buttons) {
        // A button leading back to the picture's own scene is skipped. When two buttons lead to
        // the same scene, the first in the list wins.
        const bool leads = !button.target.isEmpty() && button.target != pictures_[picture].scene;
        if (!leads || firstHop.count(button.target)) continue;
        // The pointer points into pictures_ and is valid as long as the board is.
        firstHop[button.target] = &button;
        queue.push_back(button.target);
    }
    while (!queue.empty()) {
        const QString scene = queue.front();
        queue.pop_front();
        // Breadth-first order makes the first unseen scene taken from the queue a nearest one. If
        // button A leads to seen scene S and S leads to unseen T, the result is A.
        if (!seen.count(scene)) return firstHop[scene];
        for (const QString& next : targets[scene]) {
            if (firstHop.count(next)) continue;
            // A scene found later inherits the first hop of the scene it was found from.
            firstHop[next] = firstHop[scene];
            queue.push_back(next);
        }
    }
    return nullptr;
}

const ShownButton* ShownStoryboard::ButtonWithAction(int picture, const QString& action) const {
    // picture must be a valid index into pictures_, and actions are compared exactly.
    for (const ShownButton& button : pictures_[picture].buttons)
        if (button.action == action) return &button;
    return nullptr;
}
