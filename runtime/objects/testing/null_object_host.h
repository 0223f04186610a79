#pragma once

// A presentation around objects that offers nothing: no objects or styles, an empty client area, no
// pointer, and every request of the interpreter's side ignored. Tests and benchmarks derive their
// hosts from it and override only what their objects use or what they record.

#include <memory>
#include <string>

#include "platform/gdi/device_context.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/objects/object_host.h"

class NullObjectHost : public ObjectHost {
public:
    CVRect* ObjectAt(int32_t) const override { return nullptr; }
    const CVTextStyle* FindTextStyle(const std::string&) const override { return nullptr; }
    int32_t CurrentFrame() const override { return 0; }
    std::string ResolveMediaFile(const std::string& name) const override { return name; }
    std::string MediaFolderPath() const override { return {}; }
    int32_t TransitionTiming() const override { return 0; }
    // A cache that takes names as paths, made when first asked for.
    ImageCache& Images() override {
        if (!images_) images_ = std::make_unique<ImageCache>([](const std::string& name) { return name; });
        return *images_;
    }
    gdi::RECT ClientArea() const override { return {}; }
    gdi::POINT ClientOrigin() const override { return {}; }
    // A memory DC on its own 1 × 1 bitmap, made when first asked for.
    gdi::DC& ClientDC() override {
        if (!dc_) dc_ = gdi::CreateCompatibleDC(nullptr);
        return *dc_;
    }
    PointerControl* Pointer() override { return nullptr; }
    void WaitForMedia(WaitedMedia*) override {}
    void SetNotifySound(CVSound*, WaitedMedia*) override {}
    void SetSkipNextPaint(bool) override {}
    std::string ExpandPath(const std::string& text) const override { return text; }
    void ClearFrame(int32_t) override {}
    void Press(CVButton&, int32_t, bool) override {}
    void RollEnter(CVButton&) override {}
    void RollLeave(CVButton&) override {}

private:
    std::unique_ptr<ImageCache> images_;
    gdi::DCPtr dc_;
};
