#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/gdi_types.h"

// What a headless export saw: the pictures in the order they were composed, the buttons each one
// showed, and how the scenes lead to each other.
struct StoryboardButton {
    std::string name;
    gdi::RECT rect;        // displayed rectangle on the view
    std::string action;    // the ACTION's keyword ("DoScene", "NONE", ...)
    std::string argument;  // its argument
    std::string target;    // the scene a DoScene action goes to; empty otherwise
};

// A video's player window: it plays over the view in a window, is not drawn into the picture, and
// covers this rectangle (the animation's own size is unknown: then the rectangle is empty).
struct StoryboardPlayer {
    std::string name;
    gdi::RECT rect;
};

struct StoryboardPicture {
    std::string file;   // NNN-SCENE.png
    std::string scene;  // the scene whose list composed it
    int order = 0;      // from 1
    std::vector<StoryboardButton> buttons;
    std::vector<StoryboardPlayer> players;
};

struct Storyboard {
    std::string start;                // the start scene; empty when the script has none
    std::vector<std::string> scenes;  // every scene, in declaration order
    std::vector<StoryboardPicture> pictures;
    // Scene to scene: a DoScene command or a CLICK ran the second from the first, or a button of
    // the first goes there.
    std::set<std::pair<std::string, std::string>> edges;

    // The scenes that nothing leads to from the start scene, in declaration order.
    std::vector<std::string> Unreachable() const;
    // The storyboard as indented JSON.
    std::string ToJson() const;
};

// The name a scene gets in a file name: letters, digits, '-' and '_' kept, the rest '_'.
std::string FileSafeName(const std::string& name);
