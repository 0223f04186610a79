#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "runtime/drawing/button_state.h"
#include "runtime/drawing/displayed_rect.h"

class CScriptReader;
class ObjectHost;
namespace gdi {
class DC;
}

// The class records an object answers with when asked for its class. Only four classes have a
// record of their own; frames, scenes, browsers, pages and programs answer Rect.
enum class VClass { Rect, Button, Animation, Sound };

// The root of the presentation's objects: everything a scene shows or plays. Objects are made only
// by the grammar and live as long as the document that owns them.
class CVRect {
public:
    CVRect() = default;
    CVRect(const CVRect&) = delete;
    CVRect& operator=(const CVRect&) = delete;
    virtual ~CVRect() = default;

    // The class query: Button for every button, image and text box.
    virtual VClass ClassRecord() const { return VClass::Rect; }
    bool IsButton() const { return ClassRecord() == VClass::Button; }

    // The operations of every object, in their fixed order. The base does nothing (or answers
    // "not handled"); each class overrides what it reacts to.
    virtual void Draw(gdi::DC& dc);
    virtual bool MouseMove(gdi::POINT point);
    virtual void SetSource(const std::string& source);
    virtual bool MouseDown(gdi::POINT point);
    virtual void SelectForLayout();
    virtual bool ToggleSelect(gdi::POINT point);
    virtual void DrawTracker(gdi::DC& dc);
    // Reads (writeBack false) or writes (writeBack true) the POSITION and SIZE numbers, and for
    // buttons the TEXT, of the object's declaration in the reader's token list. One implementation
    // serves every class.
    virtual void SyncLayout(CScriptReader& reader, bool writeBack);
    virtual void Show();
    // True when the object may be removed from the display list.
    virtual bool Stop();
    // True when a wait on the object is over.
    virtual bool FinishWait();
    // The rectangle to repaint, if any.
    virtual std::optional<gdi::RECT> Hide();
    virtual void Preload();

    void SetName(const std::string& name) { name_ = name; }
    // right := left + width, bottom := top + height.
    void SetSize(int32_t width, int32_t height);
    // Moves the top-left corner to (x, y) keeping the size; with right -1 (the natural size of
    // the media) only left and top are set.
    void MoveTo(int32_t x, int32_t y);
    // Where the object shows on the view: its rectangle moved into its frame and cut at the frame's
    // edges, with the clip offsets (displayed_rect.h). An object of the first frame (index 0), or of
    // none, shows at its own rectangle. An unset frame index first takes the current frame.
    DisplayedArea DisplayedRect();
    // True when the point (client coordinates) lies in the displayed rectangle.
    bool HitTest(gdi::POINT point);

    const std::string& Name() const { return name_; }
    // The presentation around the object; set by the document when it creates the object.
    // REQUIRES: the host outlives the object.
    void SetHost(ObjectHost* host) { host_ = host; }
    ObjectHost* Host() const { return host_; }

    std::string name_;
    gdi::RECT rect_;  // right and bottom exclusive
    int32_t state_ = kStateInactive;
    int32_t frameIndex_ = -1;  // -1 until the object is first shown; frames hold their own index
    bool sizeGiven_ = false;
    bool selected_ = false;

protected:
    ObjectHost* host_ = nullptr;
};
