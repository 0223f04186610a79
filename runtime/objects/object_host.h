#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"

class CVButton;
class CVRect;
class CVSound;
class ImageCache;
class QObject;
class QWidget;
class WaitedMedia;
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

    // --- What the interpreter offers objects: the media wait and the followed sound for the media
    // objects, the paint flag for video windows, path expansion, the clearing of a scene's frame
    // (a scene's Hide) and the button operations that the mouse handling of buttons starts. ---

    // Makes the scene wait for item until it has played (timer 124 polls it); null for none.
    // REQUIRES: the item lives as long as its object.
    virtual void WaitForMedia(WaitedMedia* item) = 0;
    // The last asynchronous sound started, whose end is followed; null for none. REQUIRES: playing
    // tells how the sound's channel is doing and lives as long as the sound.
    virtual void SetNotifySound(CVSound* sound, WaitedMedia* playing) = 0;
    // The next paint request of the view draws nothing (a video window is being opened).
    virtual void SetSkipNextPaint(bool skip) = 0;
    // "$MEDIA" or "$PATH" replaced in a browser address or a program's command line.
    virtual std::string ExpandPath(const std::string& text) const = 0;
    // Every object of the frame leaves the display list (media stop first).
    virtual void ClearFrame(int32_t frameIndex) = 0;
    // The click on a button (pause in milliseconds, silent for a group release), the pointer
    // coming over it and leaving it.
    virtual void Press(CVButton& button, int32_t pauseMs, bool silent) = 0;
    virtual void RollEnter(CVButton& button) = 0;
    virtual void RollLeave(CVButton& button) = 0;

    // --- Added for the media objects ---
    // The view's widget: the parent of video windows, the owner of browser and page windows and the
    // window told when an asynchronous sound ends. Null (the default) where there is no window.
    virtual QWidget* ViewWidget() { return nullptr; }
};
