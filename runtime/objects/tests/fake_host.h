#pragma once

// A presentation around objects for drawing tests: objects and text styles by index and name, a
// media folder, an image cache resolving through it, a client surface and a pointer that records
// where it was moved.

#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/surface.h"
#include "runtime/drawing/image_cache.h"
#include "runtime/objects/object_host.h"
#include "runtime/objects/testing/null_object_host.h"
#include "runtime/objects/vrect.h"
#include "runtime/objects/vtext_style.h"

class RecordingPointer : public PointerControl {
public:
    gdi::POINT Position() override { return position; }
    void MoveTo(gdi::POINT screenPoint) override {
        position = screenPoint;
        moves.push_back(screenPoint);
    }
    gdi::POINT position;
    std::vector<gdi::POINT> moves;
};

class FakeHost : public NullObjectHost {
public:
    FakeHost(int clientWidth, int clientHeight);

    // Appends the object (owned here) and hands it this host; returns it.
    template <class T>
    T& Add() {
        objects.push_back(std::make_unique<T>());
        objects.back()->SetHost(this);
        return static_cast<T&>(*objects.back());
    }
    int32_t IndexOf(const CVRect& object) const;
    // Writes a picture into the media folder (BMP, by the name's extension).
    void AddMedia(const std::string& name, const QImage& picture);

    CVRect* ObjectAt(int32_t index) const override;
    const CVTextStyle* FindTextStyle(const std::string& name) const override;
    int32_t CurrentFrame() const override { return currentFrame; }
    std::string ResolveMediaFile(const std::string& name) const override;
    std::string MediaFolderPath() const override { return mediaFolder; }
    int32_t TransitionTiming() const override { return 1; }
    ImageCache& Images() override { return cache; }
    gdi::RECT ClientArea() const override { return surface.ClientRect(); }
    gdi::POINT ClientOrigin() const override { return surface.ScreenOrigin(); }
    gdi::DC& ClientDC() override { return *clientDc; }
    PointerControl* Pointer() override { return &pointer; }
    // The interpreter's side stays the null host's: drawing never asks for it.

    QTemporaryDir folder;
    std::string mediaFolder;
    std::vector<std::unique_ptr<CVRect>> objects;
    std::vector<CVTextStyle> styles;
    int32_t currentFrame = -1;
    mutable std::vector<std::string> resolved;  // every name asked for, in order
    gdi::Surface surface;
    gdi::DCPtr clientDc;
    ImageCache cache;
    RecordingPointer pointer;
};
