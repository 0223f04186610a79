/*
 * Plays an animation through an MCI channel drawn on the view or, for a video, in a
 * VideoPlayerWindow. Show opens the channel once and replays it on later calls. With SYNC it
 * registers watch_ with the host so the scene waits. FinishWait ends that wait, first keeping the
 * last frame when STAY is set; captured_ then stops Show from playing again. Stop and Hide close
 * the channel or the player window.
 */
#include "runtime/media/media_animation.h"

#include <QWidget>

#include "platform/gdi/bitmap.h"
#include "platform/message/message_display.h"
#include "runtime/media/video_player_window.h"
#include "runtime/objects/object_host.h"

MediaAnimation::MediaAnimation(MciInterpreter* interpreter)
    : interpreter_(interpreter), channel_(interpreter) {}

MediaAnimation::~MediaAnimation() { CloseVideo(); }

void MediaAnimation::Show() {
    // After a capture the animation is a still picture, so nothing plays.
    if (captured_) return;
    const std::string file = host_->ResolveMediaFile(source_);
    gdi::RECT place = DisplayedRect().rect;
    // A right edge of -1 in rect_ means no size was given; the resulting width of -1 selects the
    // open call that takes no size.
    if (rect_.right == -1) place.right = place.bottom = -1;  // no size: the media's own
    const int width = place.right == -1 ? -1 : place.Width();
    const int height = place.right == -1 ? -1 : place.Height();

    if (IsVideo()) {
        // Stopping first closes the player of an earlier Show, so at most one exists.
        Stop();
        ShowVideo(file, place);
        return;
    }
    if (open_) {
        // The channel is already open, so it plays again from position 0 without reopening.
        channel_.Play(0, false, false);
        if (sync_) host_->WaitForMedia(&watch_);
        return;
    }
    host_->SetSkipNextPaint(true);
    channel_.SetRepeat(repeat_);
    const WindowHandle view = RegisterWindow(host_->ViewWidget());
    const bool opened =
        width == -1 ? channel_.OpenAndPlay(file, view, 0, place.left, place.top, false)
                    : channel_.OpenAndPlay(file, view, 0, place.left, place.top, width, height, false);
    // open_ stays false on failure, so the next Show tries to open again.
    if (!opened) {
        ShowMediaError(-1);
        ShowMessage("Error", "Could not open " + file);
        return;
    }
    open_ = true;
    if (sync_) host_->WaitForMedia(&watch_);
}

bool MediaAnimation::Stop() {
    if (IsVideo()) {
        CloseVideo();
        return true;
    }
    channel_.Stop();
    channel_.Close();
    open_ = false;
    return true;
}

bool MediaAnimation::FinishWait() {
    // Returns false when there is no wait to end or when a capture has already ended it.
    if (!sync_ || captured_) return false;
    if (stay_) CaptureLastFrame();
    Stop();
    return true;
}

bool MediaAnimation::MouseDown(gdi::POINT) {
    // When the click kind is EndWord, a click ends the wait; without a wait to end, it simply
    // stops.
    if (open_ && click_ == Kind::EndWord && !FinishWait()) Stop();
    return false;
}

std::optional<gdi::RECT> MediaAnimation::Hide() {
    if (IsVideo()) {
        CloseVideo();
        return std::nullopt;
    }
    host_->SetSkipNextPaint(false);
    channel_.Stop();
    channel_.Close();
    open_ = false;
    return std::nullopt;
}

// Halt stops without closing, so open_ stays true and a later Show plays the open channel again.
bool MediaAnimation::Halt() { return channel_.Stop(); }

void MediaAnimation::Rewind() { channel_.Rewind(); }

void MediaAnimation::ShowVideo(const std::string& file, const gdi::RECT& place) {
    // The player is parented to the view; player_ is a QPointer, so it becomes null if the view
    // deletes the player.
    player_ = new VideoPlayerWindow(interpreter_, host_->ViewWidget());
    player_->Open(file);
    player_->move(place.left, place.top);
    // Without a given size the player keeps its own size.
    if (place.right != -1) player_->resize(place.Width(), place.Height());
    player_->show();
}

void MediaAnimation::CloseVideo() {
    // The window may already be gone with the view; QPointer then holds null.
    delete player_.data();
    player_ = nullptr;
}

void MediaAnimation::CaptureLastFrame() {
    // The video widget draws the last decoded frame scaled to its own size, which is what stayed
    // on the screen; grabbing the widget gives those pixels without reading the screen.
    QWidget* video = WidgetFromHandle(channel_.GetVideoWindow());
    // Without a usable video window the animation is still marked captured and will not play
    // again, but no picture is kept.
    if (video == nullptr || video->width() <= 0 || video->height() <= 0) {
        captured_ = true;
        return;
    }
    // Sizing the animation to the widget keeps the still picture the size it had on screen.
    SetSize(video->width(), video->height());
    lastFrame_.Attach(gdi::CreateBitmapFromImage(video->grab().toImage()), nullptr);
    captured_ = true;
}
