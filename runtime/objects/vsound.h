#pragma once

#include <cstdint>
#include <string>

#include "runtime/objects/vrect.h"
#include "script/token_kind.h"

// A sound (SOUND).
class CVSound : public CVRect {
public:
    VClass ClassRecord() const override { return VClass::Sound; }
    void SetSource(const std::string& source) override { source_ = source; }

    bool sync_ = true;  // LOOP on forces it off
    std::string source_;
    int32_t click_ = Kind::EndWord;
    bool open_ = false;
    bool loop_ = false;

    // The media commands DoHalt and DoRewind act on the channel; a sound that has not opened one
    // has nothing to stop (Halt answers false) or rewind.
    virtual bool Halt() { return false; }
    virtual void Rewind() {}
    // The end notice of the followed sound with LOOP on: play it again from where Rewind put it,
    // telling the view when it ends. A sound without a channel has nothing to play.
    virtual void Replay() {}
};
