#pragma once

#include "medialib/channel/mci_channel.h"
#include "runtime/objects/waited_media.h"

// How a media object's channel is doing, for the scene that waits for it and for the view that
// follows the last asynchronous sound. A channel answers "playing" from the moment Play returns,
// so anything else after a start means the item is over (or never played).
class ChannelWatch final : public WaitedMedia {
public:
    // REQUIRES: channel outlives the watch.
    explicit ChannelWatch(MciChannel& channel) : channel_(channel) {}

    bool IsPlaying() const override { return channel_.IsPlaying(); }
    bool IsOver() const override { return !channel_.IsPlaying(); }

private:
    MciChannel& channel_;
};
