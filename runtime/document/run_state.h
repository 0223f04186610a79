#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CVButton;
class CVRect;

// What the interpreter keeps between one stop of a scene's command list and the next: the scene
// to run, where its list goes on, the action waiting to be executed, the objects on screen and the
// header options that steer it. One per document; the load sets the header options, the run the rest.
struct RunState {
    std::string pendingScene;          // the scene to run next; empty when none
    bool resume = false;               // the current scene stopped inside its list and goes on
    int32_t savedPosition = -1;        // the token index where that list goes on
    int32_t pause = 0;                 // PAUSE length in milliseconds; 0 when none
    CVButton* pendingClick = nullptr;  // set by CLICK in automatic mode
    int32_t deferredCommand = 0;       // command kind of the action waiting to be executed
    std::string deferredArgument;      // its argument
    bool undo = false;                 // the action is to be undone instead of done
    bool automatic = true;             // AUTO
    bool preload = false;              // PRELOAD: load the images at start
    std::string clickSound;            // CLICKSOUND: the presentation's default click sound
    std::vector<CVRect*> displayList;  // the objects on screen in drawing order; owns nothing
    int32_t currentFrame = -1;         // frame of the button that last performed an action
};
