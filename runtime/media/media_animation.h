#pragma once

#include <QPointer>
#include <optional>

#include "medialib/channel/mci_channel.h"
#include "runtime/media/channel_watch.h"
#include "runtime/media/video_player_window.h"
#include "runtime/objects/vanimation.h"

// An animation that plays in a video window of its own on the view. A waited one (SYNC) holds the
// scene; with STAY its last frame is kept as a still picture when the wait ends. DoVideo marks a
// video: it plays in a player window with a play bar and is never waited for.
class MediaAnimation final : public CVAnimation {
public:
    // Commands go to interpreter, or to the process's current one when null.
    explicit MediaAnimation(MciInterpreter* interpreter = nullptr);
    ~MediaAnimation() override;

    void Show() override;
    bool Stop() override;
    bool FinishWait() override;
    bool MouseDown(gdi::POINT point) override;
    std::optional<gdi::RECT> Hide() override;
    bool Halt() override;
    void Rewind() override;

    // The player window of a video shown now; null otherwise.
    VideoPlayerWindow* Player() const { return player_; }

private:
    bool IsVideo() const { return click_ == Kind::Anim; }
    void ShowVideo(const std::string& file, const gdi::RECT& place);
    void CloseVideo();
    // Keeps the video window's last frame as the still picture and sizes the animation to it.
    void CaptureLastFrame();

    MciInterpreter* interpreter_;
    MciChannel channel_;
    ChannelWatch watch_{channel_};
    QPointer<VideoPlayerWindow> player_;
};
