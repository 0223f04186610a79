// The view's handling of media end notices: only the most recently started asynchronous sound is
// followed, so an earlier one that ends is no longer killed.
#include "runtime/interpreter/interpreter.h"
#include "runtime/objects/vsound.h"
#include "runtime/objects/waited_media.h"

namespace {
// The completion code of an item that played to its end.
constexpr int kNotifySuccessful = 1;
}  // namespace

void Interpreter::OnMediaNotify(int code) {
    if (code != kNotifySuccessful || !notifySound_) return;
    CVSound& sound = *notifySound_;
    if (sound.loop_ && sound.open_) {
        sound.Rewind();
        sound.Replay();
        return;
    }
    if (notifyPlaying_ && notifyPlaying_->IsPlaying()) return;
    // Forget the sound first: its Hide may start another sound that becomes the followed one.
    notifySound_ = nullptr;
    notifyPlaying_ = nullptr;
    KillByName(sound.Name());
}
