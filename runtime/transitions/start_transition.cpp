/*
 * Runs the engine for one region of a picture, then copies that region plainly over the result and
 * presents the target. The whole picture is therefore shown whatever the engine returned. The
 * shorter overload only adds the default pacing.
 */
#include "runtime/transitions/start_transition.h"

#include "runtime/transitions/effect_table.h"

namespace transitions {

int StartTransition(TransitionTarget& target, const gdi::HBITMAP& picture, std::int32_t effect, int dstX,
                    int dstY, int srcX, int srcY, int width, int height, std::int32_t timing) {
    return StartTransition(target, picture, effect, dstX, dstY, srcX, srcY, width, height, timing,
                           DefaultTransitionPacing());
}

int StartTransition(TransitionTarget& target, const gdi::HBITMAP& shownPicture, std::int32_t effect, int dstX,
                    int dstY, int srcX, int srcY, int width, int height, std::int32_t timing,
                    const TransitionPacing& pacing) {
    // Our own reference: the caller's may be replaced (a new scene picture) while the transition
    // still reads this one.
    const gdi::HBITMAP picture = shownPicture;
    if (!picture) return kErrCopyFailed;
    int result = kTransitionOk;
    if (const auto record = MakeTransitionRecord(effect, timing))
        result = RunTransitionEngine(picture, srcX, srcY, width, height, target, dstX, dstY, *record, pacing);

    // The -1 defaults are filled in only after the engine has run, so the engine receives the
    // caller's raw -1 values.
    if (width == -1) width = picture->Width();
    if (height == -1) height = picture->Height();
    if (srcX == -1) srcX = 0;
    if (srcY == -1) srcY = 0;
    if (dstX == -1) dstX = 0;
    if (dstY == -1) dstY = 0;
    if (width > 0 && height > 0) {
        // A failed final copy turns the result into kErrCopyFailed only if the engine succeeded,
        // so an earlier kErrAborted or engine error is kept.
        if (!target.CopyBlock(*picture, srcX, srcY, dstX, dstY, width, height) && result == kTransitionOk)
            result = kErrCopyFailed;
    }
    target.Present();
    return result;
}

}  // namespace transitions
