#pragma once

#include <cstdint>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_types.h"

namespace gdi {
class DC;
}
namespace transitions {
class TransitionInputFilter;
}

// Puts a composed scene on the screen DC: with NONE a plain copy of the whole picture at (0, 0);
// otherwise the effect's transition over area (source and destination alike), cut to the picture,
// under the document's transition timing. filter, when given, lets a press end the transition.
void ShowPicture(gdi::DC& screen, const gdi::HBITMAP& picture, int32_t effect, const gdi::RECT& area,
                 int32_t timing, transitions::TransitionInputFilter* filter);
