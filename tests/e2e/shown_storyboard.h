#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

// An export's storyboard.json with its pictures loaded: what the screen should show, scene by
// scene, and the buttons that lead from one to the next.
struct ShownButton {
    QString name;
    QRect rect;  // on the view
    QString action;
    QString target;  // the scene a DoScene button goes to; empty otherwise

    bool Clickable() const { return action != QLatin1String("ignore"); }
};

struct ShownPicture {
    QString file;
    QString scene;
    QImage image;  // RGB32
    std::vector<ShownButton> buttons;
    // Video players: windows over the view that the export does not draw, left out of comparisons.
    std::vector<QRect> players;
};

// Where two pictures of one size differ.
struct Difference {
    int pixels = 0;
    QRect bounds;
};
// Pixels inside `skip` are not compared.
Difference Compare(const QImage& a, const QImage& b, const QRect& within = {},
                   const std::vector<QRect>& skip = {});

class ShownStoryboard {
public:
    // Reads DIR/storyboard.json and its pictures; nullopt, with the reason reported, when either fails.
    static std::optional<ShownStoryboard> Load(const QString& dir);

    const QString& Start() const { return start_; }
    const std::vector<ShownPicture>& Pictures() const { return pictures_; }
    QSize ViewSize() const { return pictures_.front().image.size(); }

    // The picture the screen shows exactly, or -1.
    int Matching(const QImage& screen) const;
    // The picture closest to the screen, for a report of what went wrong.
    int Closest(const QImage& screen) const;
    // The scenes with a picture that the start scene leads to.
    std::set<QString> Reachable() const;
    // The button of the picture to click on the shortest way to a scene not yet seen; nullptr when
    // its buttons lead to none.
    const ShownButton* NextStep(int picture, const std::set<QString>& seen) const;
    // The picture's first button with the action, or nullptr.
    const ShownButton* ButtonWithAction(int picture, const QString& action) const;

private:
    QString start_;
    std::vector<ShownPicture> pictures_;
    std::set<std::pair<QString, QString>> edges_;
};
