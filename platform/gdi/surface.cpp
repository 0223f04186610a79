/*
 * Keeps every window's front buffer in a process-wide stacking list and composes the visible ones
 * into a screen bitmap. It also holds screen size and palette-size settings that a scope can stand
 * in. One mutex guards the list and both settings. A Surface adds itself on construction and on
 * Raise and removes itself on destruction, and ComposeScreen snapshots the list before painting.
 * Each surface's buffer, origin and visibility live in a shared SurfaceState.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/surface_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <mutex>
#include <vector>

namespace gdi {

namespace {

// Entries are weak pointers, so the list never keeps a state alive. Expired entries are dropped
// whenever any surface is removed or raised.
struct ScreenConfig {
    std::mutex mutex;
    // A zero width means no override is in force, and GetScreenSize then asks Qt.
    SIZE size{0, 0};
    int paletteSize = 0;
    std::vector<std::weak_ptr<SurfaceState>> surfaces;  // lowest first
};

ScreenConfig& Screen() {
    // A function-local static is built on first use, and its initialisation is thread-safe.
    static ScreenConfig config;
    return config;
}

// Removes the entry for state and, in the same pass, every expired one. The caller holds
// screen.mutex.
void RemoveSurface(ScreenConfig& screen, const SurfaceState* state) {
    auto& list = screen.surfaces;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [state](const std::weak_ptr<SurfaceState>& w) {
                                  auto s = w.lock();
                                  return !s || s.get() == state;
                              }),
               list.end());
}

}  // namespace

Surface::Surface(int width, int height) : state_(std::make_shared<SurfaceState>()) {
    // Sizes below 1 are raised to 1. A size that CreateBitmap still refuses leaves a null buffer,
    // which Width and Height report as 0.
    state_->buffer = CreateBitmap(std::max(width, 1), std::max(height, 1), 32);
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    // Appended at the back, the new surface becomes the topmost one.
    screen.surfaces.push_back(state_);
}

Surface::~Surface() {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    RemoveSurface(screen, state_.get());
}

HBITMAP Surface::FrontBuffer() const { return state_->buffer; }
int Surface::Width() const { return state_->buffer ? state_->buffer->Width() : 0; }
int Surface::Height() const { return state_->buffer ? state_->buffer->Height() : 0; }
RECT Surface::ClientRect() const { return RECT{0, 0, Width(), Height()}; }

bool Surface::Resize(int width, int height) {
    // The new bitmap is built first, so a refused size such as a zero width returns false and
    // leaves the old buffer untouched.
    HBITMAP next = CreateBitmap(width, height, 32);
    if (!next) return false;
    if (state_->buffer) {
        QPainter painter(&next->Image());
        // The old pixels are drawn at the origin and clipped to the new size. Pixels outside the
        // old buffer keep what CreateBitmap gave them.
        painter.drawImage(0, 0, state_->buffer->Image());
    }
    state_->buffer = std::move(next);
    return true;
}

void Surface::SetScreenOrigin(POINT origin) { state_->origin = origin; }
POINT Surface::ScreenOrigin() const { return state_->origin; }
POINT Surface::ClientToScreen(POINT client) const {
    return POINT{client.x + state_->origin.x, client.y + state_->origin.y};
}

void Surface::SetVisible(bool visible) { state_->visible = visible; }
bool Surface::IsVisible() const { return state_->visible; }

void Surface::Raise() {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    // Removing and then appending moves the entry to the end, which is the top of the stack.
    RemoveSurface(screen, state_.get());
    screen.surfaces.push_back(state_);
}

void Surface::SetRepaintHandler(std::function<void(const RECT&)> handler) {
    state_->repaint = std::move(handler);
}

ScopedScreenSize::ScopedScreenSize(int width, int height) {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    previous_ = screen.size;
    // A zero or negative side in either dimension clears the override.
    screen.size = (width > 0 && height > 0) ? SIZE{width, height} : SIZE{0, 0};
}

ScopedScreenSize::~ScopedScreenSize() {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    // Restores the saved value rather than clearing it, so nested scopes unwind correctly only in
    // reverse order.
    screen.size = previous_;
}

SIZE GetScreenSize() {
    {
        auto& screen = Screen();
        std::lock_guard lock(screen.mutex);
        if (screen.size.cx > 0) return screen.size;
    }
    // The primary screen is asked for only when the application object is a QGuiApplication. With
    // a core application, with none, or with a zero-sized screen, the fixed fallback is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            const QSize size = primary->size();
            if (size.width() > 0 && size.height() > 0) return SIZE{size.width(), size.height()};
        }
    }
    return SIZE{1024, 768};
}

ScopedScreenPaletteSize::ScopedScreenPaletteSize(int entries) {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    previous_ = screen.paletteSize;
    // Out-of-range counts are clamped, so −5 becomes 0 and 70000 becomes 65535.
    screen.paletteSize = std::clamp(entries, 0, 65535);
}

ScopedScreenPaletteSize::~ScopedScreenPaletteSize() {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    screen.paletteSize = previous_;
}

int GetScreenPaletteSize() {
    auto& screen = Screen();
    std::lock_guard lock(screen.mutex);
    return screen.paletteSize;
}

HBITMAP ComposeScreen() {
    const SIZE size = GetScreenSize();
    HBITMAP composite = CreateBitmap(size.cx, size.cy, 32);
    if (!composite) return nullptr;
    // Strong pointers are collected under the lock, and painting happens after it is released.
    // They keep each state alive while it is drawn, even if its Surface is destroyed meanwhile.
    std::vector<std::shared_ptr<SurfaceState>> surfaces;
    {
        auto& screen = Screen();
        std::lock_guard lock(screen.mutex);
        for (const auto& weak : screen.surfaces)
            if (auto s = weak.lock()) surfaces.push_back(std::move(s));
    }
    QPainter painter(&composite->Image());
    // Drawing in list order lets later, higher surfaces cover earlier ones. Parts beyond the
    // screen are clipped by QPainter.
    for (const auto& s : surfaces)
        if (s->visible && s->buffer) painter.drawImage(s->origin.x, s->origin.y, s->buffer->Image());
    return composite;
}

}  // namespace gdi
