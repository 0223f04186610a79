#pragma once

#include <memory>

class CVAnimation;
class CVBrowser;
class CVPage;
class CVProgram;
class CVSound;

// Makes the objects that play or open media. The document asks it for each such declaration, so
// that a playing presentation gets objects that really play while the script tools, which need
// only the declarations, keep the plain classes. Null answers stand for the plain class.
class MediaMaker {
public:
    virtual ~MediaMaker() = default;
    virtual std::unique_ptr<CVAnimation> MakeAnimation() = 0;
    virtual std::unique_ptr<CVSound> MakeSound() = 0;
    virtual std::unique_ptr<CVBrowser> MakeBrowser() = 0;
    virtual std::unique_ptr<CVPage> MakePage() = 0;
    virtual std::unique_ptr<CVProgram> MakeProgram() = 0;
};
