/*
 * Draws a button in three layers: the coloured box, the picture chosen for its state, then the
 * text, each placed in the rectangle that DisplayedRect gives. A pending glide runs first and
 * clears itself, so the pointer moves only once. Drawing the picture can fill in a missing size
 * from the picture, and auto-height text can move the bottom edge. Both write rect_, so later
 * draws and Hide see the new size.
 */
#include "runtime/drawing/button_picture.h"
#include "runtime/drawing/coloured_box.h"
#include "runtime/drawing/glide_path.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/drawing/standard_shapes.h"
#include "runtime/drawing/text_placement.h"
#include "runtime/objects/object_host.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vtext_style.h"

#include <algorithm>
#include <limits>

namespace {

// from + length, held within 32 bits: a script may place an object anywhere.
int32_t Extend(int32_t from, int length) {
    // The sum is widened to 64 bits before adding. For example, from = INT32_MAX with length 40
    // clamps to INT32_MAX instead of wrapping.
    const int64_t end = int64_t{from} + length;
    return static_cast<int32_t>(
        std::clamp<int64_t>(end, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CVButton::DrawWithEffect(gdi::DC& dc, bool effect) {
    if (glide_) Glide();
    if (colour_ != kNoColour) DrawColouredBox(dc, DisplayedRect().rect, colour_, style_, state_);
    DrawPicture(dc, effect);
    if (!text_.empty()) DrawButtonText(dc);
}

void CVButton::Glide() {
    // The flag is cleared before the host and pointer checks, so a button without them drops its
    // glide rather than trying again.
    glide_ = false;
    PointerControl* pointer = host_ ? host_->Pointer() : nullptr;
    if (!pointer) return;
    const gdi::RECT d = DisplayedRect().rect;
    const gdi::POINT origin = host_->ClientOrigin();
    const gdi::POINT centre =
        GlideTarget({d.left + origin.x, d.top + origin.y, d.right + origin.x, d.bottom + origin.y});
    for (const gdi::POINT& step : GlidePath(pointer->Position(), centre)) pointer->MoveTo(step);
}

std::optional<gdi::COLORREF> CVButton::PictureKey() const {
    // TRANS takes precedence over the shape's key colour.
    if (transparent_) return transparentColour_;
    if (IsKeyedShape(shape_)) return kShapeKeyColour;
    return std::nullopt;
}

void CVButton::DrawPicture(gdi::DC& dc, bool effect) {
    // A TRANSPARENT button is an invisible hot spot: only its box and text show.
    if (type_ == Kind::Transparent || !host_) return;
    const std::string name = ButtonPictureName(state_, source_, rollImage_, activeImage_, shape_);
    const ButtonPicture picture = LoadButtonPicture(host_->Images(), name, PictureKey());
    if (picture.IsEmpty()) return;
    // A right edge of 0, or one equal to left, means no width was given. Both width and height
    // then come from the picture; for example, left 12 and width 40 give right 52.
    if (rect_.right == 0 || rect_.right == rect_.left) {
        const gdi::SIZE size = picture.Size();
        rect_.right = Extend(rect_.left, size.cx);
        rect_.bottom = Extend(rect_.top, size.cy);
    }
    // This is taken after the size is filled in, so the new edges are used.
    const DisplayedArea area = DisplayedRect();
    // The effect runs only when it is asked for, the picture is unscaled, the state is normal and
    // picture.plain is set. Every other case draws the picture at once.
    if (effect && !scale_ && picture.plain && state_ == kStateNormal)
        ShowPictureWithEffect(dc, *picture.plain, area, effect_, host_->TransitionTiming(),
                              host_->TransitionInputView());
    else
        DrawButtonPicture(dc, picture, area, scale_);
}

void CVButton::DrawButtonText(gdi::DC& dc) {
    // No host, or a name no style matches, falls back to a default-constructed style.
    const CVTextStyle defaults;
    const CVTextStyle* found = host_ ? host_->FindTextStyle(textStyleName_) : nullptr;
    const CVTextStyle& style = found ? *found : defaults;
    TextLook look;
    look.colour = state_ == kStateActive       ? style.activeColour
                  : state_ == kStateRolledOver ? style.rollColour
                                               : style.colour;
    look.font = style.font;
    look.format = style.format;
    look.verticalAlignment = style.verticalAlignment;
    const std::optional<int> height = DrawPlacedText(dc, text_, look, DisplayedRect().rect, autoHeight_);
    // The box follows the text from the next drawing on.
    if (height) rect_.bottom = Extend(rect_.top, *height);
}

void CVButton::Preload() {
    if (!host_) return;
    // With no source, the standard shape picture for the current state is loaded. A set source is
    // loaded as it stands, whatever the state, with the same key DrawPicture uses.
    const std::string name = source_.empty() ? StandardShapePicture(shape_, state_) : source_;
    LoadButtonPicture(host_->Images(), name, PictureKey());
}

std::optional<gdi::RECT> CVButton::Hide() { return DisplayedRect().rect; }
