#pragma once

#include <cstdint>
#include <string>

#include "medialib/images/cbmp.h"
#include "runtime/objects/vrect.h"
#include "script/token_kind.h"

// An animation or video (ANIM, ANIMATION). Without SIZE it plays at the media's natural size,
// which right = bottom = -1 stands for.
class CVAnimation : public CVRect {
public:
    CVAnimation() { rect_ = {0, 0, -1, -1}; }
    VClass ClassRecord() const override { return VClass::Animation; }
    void SetSource(const std::string& source) override { source_ = source; }
    // The still picture of the last frame, when it was captured and STAY is on; otherwise nothing
    // (a playing animation shows in a window of its own).
    void Draw(gdi::DC& dc) override;

    std::string source_;
    int32_t click_ = Kind::EndWord;  // what a click does while it plays; Anim marks a video run
    bool sync_ = true;
    bool stay_ = true;
    bool open_ = false;
    bool captured_ = false;  // the halted flag: set by a failed DoHalt or the still-frame capture
    bool repeat_ = false;    // LOOP: handed to the media player when it is opened
    CBmp lastFrame_;         // the last frame shown, kept when the animation stops with STAY on

    // The media commands DoHalt and DoRewind act on the channel; an animation that has not opened
    // one has nothing to stop (Halt answers false) or rewind.
    virtual bool Halt() { return false; }
    virtual void Rewind() {}
};
