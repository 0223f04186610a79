/*
 * Turns what an export recorded into indented JSON and works out which scenes the start scene
 * cannot reach. Unreachable walks the edge set breadth first from start, and ToJson writes the
 * pictures with their buttons and players, then the edges, the scenes and the unreachable list.
 * FileSafeName gives the scene part of each picture's file name.
 */
#include "runtime/app/storyboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <deque>

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QJsonArray Names(const std::vector<std::string>& names) {
    QJsonArray array;
    for (const std::string& name : names) array.append(Text(name));
    return array;
}

}  // namespace

std::vector<std::string> Storyboard::Unreachable() const {
    std::set<std::string> reached;
    std::deque<std::string> queue;
    // With no start scene nothing is reached, so every scene is listed as unreachable.
    if (!start.empty()) {
        reached.insert(start);
        queue.push_back(start);
    }
    while (!queue.empty()) {
        const std::string from = queue.front();
        queue.pop_front();
        // The pairs are sorted and no name sorts before "", so lower_bound lands on the first edge
        // leaving from; with edges (a, b), (a, c), (b, a), from "a" yields b and c and stops at
        // (b, a).
        for (auto it = edges.lower_bound({from, ""}); it != edges.end() && it->first == from; ++it) {
            // A scene already reached is not queued again, so a cycle ends the walk.
            if (reached.insert(it->second).second) queue.push_back(it->second);
        }
    }
    std::vector<std::string> unreachable;
    // The result follows the declaration order of scenes; a name that appears only in the edges is
    // never listed.
    for (const std::string& scene : scenes)
        if (!reached.count(scene)) unreachable.push_back(scene);
    return unreachable;
}

std::string Storyboard::ToJson() const {
    QJsonArray pictureArray;
    for (const StoryboardPicture& picture : pictures) {
        QJsonArray buttonArray;
        for (const StoryboardButton& button : picture.buttons) {
            QJsonObject entry{{"name", Text(button.name)},
                              {"rect", QJsonArray{button.rect.left, button.rect.top, button.rect.right,
                                                  button.rect.bottom}},
                              {"action", Text(button.action)},
                              {"argument", Text(button.argument)}};
            // The "target" key is written only for a button that has one.
            if (!button.target.empty()) entry.insert("target", Text(button.target));
            buttonArray.append(entry);
        }
        QJsonObject entry{{"file", Text(picture.file)},
                          {"scene", Text(picture.scene)},
                          {"order", picture.order},
                          {"buttons", buttonArray}};
        // The "players" key is left out of a picture with no video on show.
        if (!picture.players.empty()) {
            QJsonArray playerArray;
            for (const StoryboardPlayer& player : picture.players)
                playerArray.append(QJsonObject{{"name", Text(player.name)},
                                               {"rect", QJsonArray{player.rect.left, player.rect.top,
                                                                   player.rect.right, player.rect.bottom}}});
            entry.insert("players", playerArray);
        }
        pictureArray.append(entry);
    }
    QJsonArray edgeArray;
    for (const auto& [from, to] : edges) edgeArray.append(QJsonArray{Text(from), Text(to)});
    const QJsonObject root{{"start", Text(start)},
                           {"scenes", Names(scenes)},
                           {"pictures", pictureArray},
                           {"edges", edgeArray},
                           {"unreachable", Names(Unreachable())}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::string FileSafeName(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        // Only ASCII letters and digits are kept, so each byte of a multibyte character becomes
        // '_': "Scène 2" in UTF-8 becomes "Sc__ne_2".
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        if (!keep) c = '_';
    }
    return safe;
}
