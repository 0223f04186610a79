#pragma once

#include "runtime/objects/vpage.h"

// A picture page that DoPage shows full-screen in the page viewer until a click or key closes it.
class MediaPage final : public CVPage {
public:
    void Show() override;
};
