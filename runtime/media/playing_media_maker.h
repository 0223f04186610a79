#pragma once

#include "platform/mci/mci_interpreter.h"
#include "runtime/objects/media_maker.h"

// The media maker of a playing presentation: every sound, animation, browser, page and program
// is one that plays or opens. The runtime hands one to its document before loading.
class PlayingMediaMaker final : public MediaMaker {
public:
    // Media commands go to interpreter, or to the process's current one when null.
    explicit PlayingMediaMaker(MciInterpreter* interpreter = nullptr) : interpreter_(interpreter) {}

    std::unique_ptr<CVAnimation> MakeAnimation() override;
    std::unique_ptr<CVSound> MakeSound() override;
    std::unique_ptr<CVBrowser> MakeBrowser() override;
    std::unique_ptr<CVPage> MakePage() override;
    std::unique_ptr<CVProgram> MakeProgram() override;

private:
    MciInterpreter* interpreter_;
};
