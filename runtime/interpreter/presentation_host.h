#pragma once

#include "runtime/objects/object_host.h"

class CVistrelDoc;
class Interpreter;
class ViewPort;

// The presentation as the objects see it: the document's lookups and settings, the view's surface
// and the interpreter's operations. The interpreter owns one and hands it to the document, which
// gives it to every object it creates.
class PresentationHost final : public ObjectHost {
public:
    // REQUIRES: all four outlive the host; images may be null while no object draws a picture.
    PresentationHost(CVistrelDoc& doc, ViewPort& view, Interpreter& interpreter, ImageCache* images)
        : doc_(doc), view_(view), interpreter_(interpreter), images_(images) {}

    CVRect* ObjectAt(int32_t index) const override;
    const CVTextStyle* FindTextStyle(const std::string& name) const override;
    int32_t CurrentFrame() const override;
    std::string ResolveMediaFile(const std::string& name) const override;
    std::string MediaFolderPath() const override;
    int32_t TransitionTiming() const override;
    // REQUIRES: the host was given an image cache.
    ImageCache& Images() override { return *images_; }

    gdi::RECT ClientArea() const override;
    gdi::POINT ClientOrigin() const override;
    gdi::DC& ClientDC() override;
    PointerControl* Pointer() override;

    void WaitForMedia(WaitedMedia* item) override;
    void SetNotifySound(CVSound* sound, WaitedMedia* playing) override;
    void SetSkipNextPaint(bool skip) override;
    std::string ExpandPath(const std::string& text) const override;
    void ClearFrame(int32_t frameIndex) override;
    void Press(CVButton& button, int32_t pauseMs, bool silent) override;
    void RollEnter(CVButton& button) override;
    void RollLeave(CVButton& button) override;

    // --- Added for the media objects ---
    QWidget* ViewWidget() override;

private:
    CVistrelDoc& doc_;
    ViewPort& view_;
    Interpreter& interpreter_;
    ImageCache* images_;
};
