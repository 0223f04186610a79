#pragma once

#include <cstdint>
#include <string>

#include "runtime/objects/vrect.h"

// An embedded web browser (BROWSER, HTML).
class CVBrowser : public CVRect {
public:
    CVBrowser() { rect_ = {0, 0, 320, 240}; }
    void SetSource(const std::string& source) override { address_ = source; }

    std::string address_;
    bool scroll_ = false;

    // Navigation acts on the browser's window, which exists only once the browser has been shown;
    // before that there is nothing to navigate.
    virtual void Navigate(const std::string&) {}
    // DoBrowserBack, DoBrowserForward, DoBrowserHome, DoBrowserRefresh or DoBrowserStop.
    virtual void BrowserCommand(int32_t) {}
};
