#pragma once

// A media item that the presentation follows while it plays: the item a scene waits for (timer 124
// polls it) and the asynchronous sound whose end the view notices. Media objects hand out their
// channel through it; tests fake it.
class WaitedMedia {
public:
    virtual ~WaitedMedia() = default;
    // The item is playing now.
    virtual bool IsPlaying() const = 0;
    // The item has played to its end (or could not play) since it was last started. A very short
    // item may be over before anyone saw it playing; this is how the wait still ends.
    virtual bool IsOver() const = 0;
};
