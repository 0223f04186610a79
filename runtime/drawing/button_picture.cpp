/*
 * Chooses, loads and draws the pictures of buttons. ButtonPictureName picks a file name from the
 * state and the button's SOURCE, ROLL and ACTIVE names. LoadButtonPicture fetches that name from
 * the ImageCache as a plain or a masked picture. DrawButtonPicture copies or stretches the picture
 * into a DisplayedArea, and ShowPictureWithEffect runs a transition onto the device context
 * instead. The pointers in a ButtonPicture are held by the cache, so the picture must be drawn
 * before the cache loads anything more.
 */
#include "runtime/drawing/button_picture.h"

#include <QCoreApplication>

#include <memory>

#include "medialib/images/blit.h"
#include "platform/gdi/raster_ops.h"
#include "runtime/drawing/button_state.h"
#include "runtime/drawing/standard_shapes.h"
#include "runtime/transitions/dc_transition_target.h"
#include "runtime/transitions/start_transition.h"
#include "runtime/transitions/transition_input_filter.h"

std::string ButtonPictureName(int32_t state, const std::string& source, const std::string& roll,
                              const std::string& active, int32_t shape) {
    // An inactive button is not drawn, so no name is returned even when one is set.
    if (state == kStateInactive) return {};
    std::string name = state == kStateActive ? active : state == kStateRolledOver ? roll : source;
    // For example, a rolled-over button with an empty ROLL and a SOURCE of "b.bmp" ends up with
    // "b.bmp" here.
    if (name.empty()) name = source;
    if (name.empty()) name = StandardShapePicture(shape, state);
    return name;
}

gdi::SIZE ButtonPicture::Size() const {
    int width = 0, height = 0;
    if (plain) plain->GetSize(width, height);
    // LoadButtonPicture sets only one of the two pointers; if both were set, the masked size would
    // win because it is read last.
    if (masked) masked->GetSize(width, height);
    return {width, height};
}

ButtonPicture LoadButtonPicture(ImageCache& cache, const std::string& name,
                                std::optional<gdi::COLORREF> key) {
    ButtonPicture picture;
    // An empty name (an inactive state, or no shape) gives an empty picture, which both draw
    // functions skip.
    if (name.empty()) return picture;
    // The key colour decides the kind of load; the cache keeps plain and masked loads of one file
    // as separate entries.
    if (key)
        picture.masked = cache.LoadCachedMaskedPicture(name, *key);
    else
        picture.plain = cache.LoadCachedPicture(name);
    return picture;
}

namespace {

// Stretches the whole of bitmap into area with the raster operation.
void StretchWhole(gdi::DC& dc, const gdi::HBITMAP& bitmap, const gdi::RECT& area, uint32_t rop) {
    // The bitmap is selected into a memory DC only for the stretch, and the previous bitmap is
    // selected back afterwards.
    gdi::DCPtr memory = gdi::CreateCompatibleDC(&dc);
    const gdi::HBITMAP previous = memory->SelectBitmap(bitmap);
    gdi::StretchBlt(dc, area.left, area.top, area.Width(), area.Height(), memory.get(), 0, 0, bitmap->Width(),
                    bitmap->Height(), rop);
    memory->SelectBitmap(previous);
}

}  // namespace

void DrawButtonPicture(gdi::DC& dc, const ButtonPicture& picture, const DisplayedArea& area, bool scale) {
    const gdi::RECT& d = area.rect;
    if (picture.IsEmpty() || d.IsEmpty()) return;
    if (scale) {
        if (picture.masked) {
            // Stretching uses COLORONCOLOR, which drops rows and columns without mixing colours;
            // the previous mode is restored once the picture is drawn.
            const int previousMode = dc.SetStretchBltMode(gdi::COLORONCOLOR);
            if (picture.Size() == gdi::SIZE{d.Width(), d.Height()}) {
                // Same size: the fused masked copy gives the same pixels in one pass.
                picture.masked->Draw(dc, 0, 0, d.Width(), d.Height(), d.left, d.top);
            } else {
                // Transparency is drawn in two passes: the mask is ANDed in, then the image is
                // XORed over it. Both are stretched to the same rectangle so that their pixels
                // line up.
                StretchWhole(dc, picture.masked->Mask(), d, gdi::SRCAND);
                StretchWhole(dc, picture.masked->Image(), d, gdi::SRCINVERT);
            }
            dc.SetStretchBltMode(previousMode);
        } else {
            const gdi::SIZE size = picture.Size();
            DrawDibScaled(dc, d, picture.plain->Bitmap(), {0, 0, size.cx, size.cy}, picture.plain->Palette(),
                          true);
        }
        return;
    }
    // Unscaled, copying starts at twice the clip offset. For example, an object at x = -10 gets a
    // clipX of 10, so the copy starts 20 pixels into the picture.
    const int srcX = 2 * area.clipX, srcY = 2 * area.clipY;
    if (picture.masked)
        picture.masked->Draw(dc, srcX, srcY, d.Width(), d.Height(), d.left, d.top);
    else
        picture.plain->Draw(dc, srcX, srcY, d.Width(), d.Height(), d.left, d.top, true);
}

void ShowPictureWithEffect(gdi::DC& dc, const CBmp& picture, const DisplayedArea& area, int32_t effect,
                           int32_t timing, QObject* inputView) {
    if (picture.IsEmpty()) return;
    std::unique_ptr<transitions::TransitionInputFilter> filter;
    // The input filter exists only during this call, and only when a view is given and a
    // QCoreApplication is running.
    if (inputView && QCoreApplication::instance())
        filter = std::make_unique<transitions::TransitionInputFilter>(inputView);
    transitions::DCTransitionTarget target(dc, filter.get());
    transitions::StartTransition(target, picture.Bitmap(), effect, area.rect.left, area.rect.top, 0, 0, -1,
                                 -1, timing);
}
