/*
 * Keeps the state of device contexts and a process-wide table from integer handles to live DC
 * objects. Each DC enters the table under a mutex when constructed and leaves it when destroyed,
 * so FindDC only returns objects that still exist. The Select and Set calls swap one piece of
 * state and return the old value so callers can restore it. A window DC draws into the buffer of a
 * surface state it holds weakly and reports changed areas to that state's repaint callback. Memory
 * and screen DCs draw into a bitmap of their own.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/surface_state.h"

#include <mutex>
#include <unordered_map>

namespace gdi {

namespace {

// Handles come from next, which starts at 1 and is only incremented, so handle 0 is never given
// out; live maps each handle to its DC.
struct Registry {
    std::mutex mutex;
    int next = 1;
    std::unordered_map<int, DC*> live;
};

// A function-local static, so the registry is built on first use and every DC shares it.
Registry& Dcs() {
    static Registry registry;
    return registry;
}

// Default font of a new DC: the system's proportional font at its usual size.
LOGFONT DefaultFont() {
    LOGFONT font;
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    font.lfFaceName = "Arial";
    return font;
}

}  // namespace

// A new DC starts with a white solid brush and the default font, and is registered under the lock
// before the constructor returns.
DC::DC(Kind kind) : kind_(kind), font_(DefaultFont()) {
    brush_ = CreateSolidBrush(RGB(255, 255, 255));
    auto& registry = Dcs();
    std::lock_guard lock(registry.mutex);
    handle_ = registry.next++;
    registry.live.emplace(handle_, this);
}

// Erasing the handle makes FindDC return null for it from then on.
DC::~DC() {
    auto& registry = Dcs();
    std::lock_guard lock(registry.mutex);
    registry.live.erase(handle_);
}

// A window DC's target is the surface buffer while the surface state is still alive and null once
// it is gone; other kinds return their own bitmap.
HBITMAP DC::Target() const {
    if (kind_ == Kind::Window) {
        auto state = surface_.lock();
        return state ? state->buffer : nullptr;
    }
    return bitmap_;
}

HBITMAP DC::SelectBitmap(const HBITMAP& bitmap) {
    // A null bitmap, or any DC that is not a memory DC, returns null and keeps the current
    // selection, so a refusal looks the same as a null previous bitmap.
    if (!bitmap || kind_ != Kind::Memory) return nullptr;
    HBITMAP previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

Pen DC::SelectPen(const Pen& pen) {
    Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush DC::SelectBrush(const Brush& brush) {
    Brush previous = brush_;
    brush_ = brush;
    return previous;
}

LOGFONT DC::SelectFont(const LOGFONT& font) {
    LOGFONT previous = font_;
    font_ = font;
    return previous;
}

// The bool argument is ignored; selection only swaps the palette pointer.
HPALETTE DC::SelectPalette(const HPALETTE& palette, bool) {
    HPALETTE previous = palette_;
    palette_ = palette;
    return previous;
}

// Returns the entry count of the selected palette, or 0 when none is selected.
int DC::RealizePalette() { return palette_ ? palette_->Size() : 0; }

COLORREF DC::SetTextColor(COLORREF colour) {
    COLORREF previous = text_;
    text_ = colour;
    return previous;
}

COLORREF DC::SetBkColor(COLORREF colour) {
    COLORREF previous = bk_;
    bk_ = colour;
    return previous;
}

int DC::SetBkMode(int mode) {
    // Any mode other than TRANSPARENT or OPAQUE returns 0 and leaves the mode unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    int previous = bkMode_;
    bkMode_ = mode;
    return previous;
}

int DC::SetStretchBltMode(int mode) {
    // Only modes from BLACKONWHITE through HALFTONE are stored; others return 0.
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    int previous = stretchMode_;
    stretchMode_ = mode;
    return previous;
}

// Nothing is stored: MM_TEXT is accepted and echoed back, and every other mode returns 0.
int DC::SetMapMode(int mode) { return mode == MM_TEXT ? MM_TEXT : 0; }

int DC::GetDeviceCaps(int index) const {
    const int paletteSize = GetScreenPaletteSize();
    switch (index) {
    case HORZRES:
    case VERTRES: {
        const SIZE screen = GetScreenSize();
        return index == HORZRES ? screen.cx : screen.cy;
    }
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case SIZEPALETTE: return paletteSize;
    // With no screen palette, NUMCOLORS reports -1 and RASTERCAPS reports no palette capability.
    case NUMCOLORS: return paletteSize > 0 ? paletteSize : -1;
    case RASTERCAPS: return paletteSize > 0 ? RC_PALETTE : 0;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

// A top byte of 0x01 marks a palette index in the low 16 bits. For example, 0x01000003 gives entry
// 3 of the selected palette, and a missing palette or an out-of-range index gives black. Any other
// value keeps only its low 24 RGB bits.
COLORREF DC::Resolve(COLORREF colour) const {
    const std::uint32_t flag = colour >> 24;
    if (flag == 0x01) {
        const int index = static_cast<int>(colour & 0xFFFF);
        if (palette_ && index < palette_->Size()) {
            const PALETTEENTRY& e = palette_->Entries()[static_cast<size_t>(index)];
            return RGB(e.peRed, e.peGreen, e.peBlue);
        }
        return RGB(0, 0, 0);
    }
    return colour & 0x00FFFFFF;
}

void DC::Changed(const RECT& area) const {
    // Only window DCs notify, and only for a non-empty area; a surface that is gone or has no
    // repaint callback is skipped.
    if (kind_ != Kind::Window || area.IsEmpty()) return;
    auto state = surface_.lock();
    if (state && state->repaint) state->repaint(area);
}

// The DC argument is ignored; the new memory DC starts with a 1x1 bitmap of depth 1.
DCPtr CreateCompatibleDC(const DC*) {
    DCPtr dc(new DC(DC::Kind::Memory));
    dc->bitmap_ = CreateBitmap(1, 1, 1);
    return dc;
}

DCPtr CreateWindowDC(Surface& surface) {
    DCPtr dc(new DC(DC::Kind::Window));
    dc->surface_ = surface.State();
    return dc;
}

// Returns null when the screen cannot be composed; otherwise the DC owns that snapshot bitmap.
DCPtr CreateScreenDC() {
    HBITMAP snapshot = ComposeScreen();
    if (!snapshot) return nullptr;
    DCPtr dc(new DC(DC::Kind::Screen));
    dc->bitmap_ = std::move(snapshot);
    return dc;
}

// The raw pointer stays valid only until that DC is destroyed.
DC* FindDC(int handle) {
    auto& registry = Dcs();
    std::lock_guard lock(registry.mutex);
    auto it = registry.live.find(handle);
    return it == registry.live.end() ? nullptr : it->second;
}

HBITMAP CreateCompatibleBitmap(const DC& dc, int width, int height) {
    // The result is 1 bit deep only for a memory DC whose selected bitmap is monochrome; in every
    // other case it is 32 bits.
    bool mono = false;
    if (dc.GetKind() == DC::Kind::Memory) {
        HBITMAP target = dc.Target();
        mono = target && target->IsMonochrome();
    }
    return CreateBitmap(width, height, mono ? 1 : 32);
}

// Coordinates are identical under MM_TEXT, so the points are left unchanged; the call fails only
// for null points or a negative count.
bool DPtoLP(const DC&, POINT* points, int count) { return points != nullptr && count >= 0; }
bool LPtoDP(const DC&, POINT* points, int count) { return points != nullptr && count >= 0; }

}  // namespace gdi
