#pragma once

#include <memory>

#include "runtime/objects/media_maker.h"
#include "runtime/objects/vanimation.h"

// The media objects of a headless export. Nothing plays; an animation that its scene waits for
// with STAY on shows at once the last frame of its file, as it would stay on the screen after
// playing. Videos, sounds, browsers, pages and programs stay the plain objects, which show nothing.
class ExportAnimation final : public CVAnimation {
public:
    void Show() override;
};

class ExportMediaMaker final : public MediaMaker {
public:
    std::unique_ptr<CVAnimation> MakeAnimation() override;
    std::unique_ptr<CVSound> MakeSound() override;
    std::unique_ptr<CVBrowser> MakeBrowser() override;
    std::unique_ptr<CVPage> MakePage() override;
    std::unique_ptr<CVProgram> MakeProgram() override;
};
