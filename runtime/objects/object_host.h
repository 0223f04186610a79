#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"

class CVRect;
class ImageCache;
class QObject;
struct CVTextStyle;
namespace gdi {
class DC;
}

// Moves the mouse pointer for the glide of an automatic click. The window implements it with the
// system pointer; headless runs and tests record the positions.
class PointerControl {
public:
    virtual ~PointerControl() = default;
    // The pointer's position in screen coordinates.
    virtual gdi::POINT Position() = 0;
    virtual void MoveTo(gdi::POINT screenPoint) = 0;
};

// What an object needs from the presentation around it to draw, be hit and act: the document's
// lookups and the view's surface. The document implements it for its objects (it hands itself to
// every object it creates); tests implement it with fakes. Objects sit below the document, so they
// reach it only through this interface.
class ObjectHost {
public:
    virtual ~ObjectHost() = default;

    // The object at an index of the document's object array (frames are found by their index);
    // null when the index is out of range.
    virtual CVRect* ObjectAt(int32_t index) const = 0;
    // The first text style of that exact name, or null.
    virtual const CVTextStyle* FindTextStyle(const std::string& name) const = 0;
    // The process-wide current frame index: the frame of the button that last performed its action.
    virtual int32_t CurrentFrame() const = 0;
    // The path of a media file named by the script; empty (after the missing-resource message) when
    // it is nowhere.
    virtual std::string ResolveMediaFile(const std::string& name) const = 0;
    // The media folder with a trailing separator.
    virtual std::string MediaFolderPath() const = 0;
    // TIMING of the header: the step delay base of the SLOW transitions.
    virtual int32_t TransitionTiming() const = 0;
    // The pictures loaded so far, by name, kind and key colour.
    virtual ImageCache& Images() = 0;

    // The view's client area in client coordinates; the frame named "base" takes it.
    virtual gdi::RECT ClientArea() const = 0;
    // Where the client area's top-left corner is on the screen (the glide works in screen points).
    virtual gdi::POINT ClientOrigin() const = 0;
    // A device context on the view's client area, for objects drawn at once and their transitions.
    virtual gdi::DC& ClientDC() = 0;
    // The pointer for the glide; null where there is none to move.
    virtual PointerControl* Pointer() = 0;

    // --- Added for the objects' own drawing ---
    // The widget whose key and mouse-button presses end an object's transition early; null (the
    // default, for headless runs) lets every transition run to its end.
    virtual QObject* TransitionInputView() { return nullptr; }
};
