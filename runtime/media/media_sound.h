#pragma once

#include <optional>

#include "medialib/channel/mci_channel.h"
#include "runtime/media/channel_watch.h"
#include "runtime/objects/vsound.h"

// A sound that plays: one channel opened on its file at the first Show and closed when it stops.
// A waited sound (SYNC) holds the scene until it ends; any other is the view's followed sound,
// whose end notice kills it or, with LOOP, plays it again.
class MediaSound final : public CVSound {
public:
    // Commands go to interpreter, or to the process's current one when null.
    explicit MediaSound(MciInterpreter* interpreter = nullptr) : channel_(interpreter) {}

    void Show() override;
    bool Stop() override;
    bool FinishWait() override;
    bool MouseDown(gdi::POINT point) override;
    std::optional<gdi::RECT> Hide() override;
    bool Halt() override;
    void Rewind() override;
    void Replay() override;

    const MciChannel& Channel() const { return channel_; }

private:
    // The view's window, told when an asynchronous sound ends; 0 without a window.
    WindowHandle NotifyWindow() const;

    MciChannel channel_;
    ChannelWatch watch_{channel_};
};
