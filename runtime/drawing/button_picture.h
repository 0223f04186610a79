#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "medialib/images/cbmp.h"
#include "medialib/images/mask_bmp.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_types.h"
#include "runtime/drawing/displayed_rect.h"
#include "runtime/drawing/image_cache.h"

class QObject;

// The picture a button shows in a state: ACTIVE when active, ROLL when rolled over, SOURCE when
// normal, none when inactive. An empty name falls back to SOURCE, an empty SOURCE to the standard
// shape's picture for the state; without a shape there is none (the empty text).
std::string ButtonPictureName(int32_t state, const std::string& source, const std::string& roll,
                              const std::string& active, int32_t shape);

// A picture from the cache: plain, or a masked pair when drawn with a transparent colour. Both
// null when it could not be loaded. REQUIRES: used before the cache loads anything else.
struct ButtonPicture {
    CBmp* plain = nullptr;
    CMaskBmp* masked = nullptr;

    bool IsEmpty() const { return !plain && !masked; }
    // The picture's size; 0 × 0 when empty.
    gdi::SIZE Size() const;
};

// Loads the named picture through the cache, as a masked pair when a key colour is given.
ButtonPicture LoadButtonPicture(ImageCache& cache, const std::string& name, std::optional<gdi::COLORREF> key);

// Draws the picture into the displayed area. Scaled, the whole picture is stretched into the
// area; unscaled, the area's size is copied from the picture at twice the clip offsets. An empty
// area draws nothing.
void DrawButtonPicture(gdi::DC& dc, const ButtonPicture& picture, const DisplayedArea& area, bool scale);

// Shows the whole plain picture at the area's top-left with the transition effect (a token kind)
// under the transition timing, then copies it once more in full. Presses on inputView (when given
// and an application runs) end the transition early.
void ShowPictureWithEffect(gdi::DC& dc, const CBmp& picture, const DisplayedArea& area, int32_t effect,
                           int32_t timing, QObject* inputView);
