/*
 * Plays a sound through one channel. Show opens the resolved file on first use, registers the
 * watch either as the host's waited media (SYNC) or as its followed sound, and plays. Stop, Hide
 * and a waited FinishWait close the channel and clear open_, so the next Show reopens the file.
 * Halt, Rewind and Replay act on the channel without closing it.
 */
#include "runtime/media/media_sound.h"

#include <QWidget>

#include "runtime/objects/object_host.h"

void MediaSound::Show() {
    if (open_) {
        // A stopped sound that is still open, such as one after Halt, plays on without being
        // reopened.
        if (channel_.IsPlaying()) return;
    } else {
        // A sound that cannot be opened is skipped quietly: the channel keeps the error.
        if (!channel_.Open(host_->ResolveMediaFile(source_), 0)) return;
        open_ = true;
    }
    if (sync_) {
        host_->WaitForMedia(&watch_);
    } else {
        host_->SetNotifySound(this, &watch_);
    }
    // A waited sound passes window 0, so no end notice is sent; the host watches it through watch_
    // instead.
    channel_.Play(sync_ ? 0 : NotifyWindow(), false, false);
}

bool MediaSound::Stop() {
    channel_.Stop();
    channel_.Close();
    open_ = false;
    return true;
}

bool MediaSound::FinishWait() {
    // An asynchronous sound keeps playing; its end notice, not the wait, finishes it.
    if (!sync_) return false;
    Stop();
    return true;
}

bool MediaSound::MouseDown(gdi::POINT) {
    if (open_ && click_ == Kind::EndWord) Stop();
    return false;
}

std::optional<gdi::RECT> MediaSound::Hide() {
    Stop();
    return std::nullopt;
}

bool MediaSound::Halt() { return channel_.Stop(); }

void MediaSound::Rewind() { channel_.Rewind(); }

void MediaSound::Replay() { channel_.Play(NotifyWindow(), false, false); }

WindowHandle MediaSound::NotifyWindow() const { return host_ ? RegisterWindow(host_->ViewWidget()) : 0; }
