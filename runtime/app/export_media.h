#pragma once

#include <memory>

#include "runtime/objects/media_maker.h"
#include "runtime/objects/vanimation.h"

// The media objects of a headless export. Nothing plays. When the wait for an animation is ended,
// one with STAY keeps the last frame of its file as its still picture, sized and placed as the
// video window would have shown it. Videos, sounds, browsers, pages and programs stay the plain
// objects, which show nothing.
class ExportAnimation final : public CVAnimation {
public:
    bool FinishWait() override;
};

class ExportMediaMaker final : public MediaMaker {
public:
    std::unique_ptr<CVAnimation> MakeAnimation() override;
    std::unique_ptr<CVSound> MakeSound() override;
    std::unique_ptr<CVBrowser> MakeBrowser() override;
    std::unique_ptr<CVPage> MakePage() override;
    std::unique_ptr<CVProgram> MakeProgram() override;
};
