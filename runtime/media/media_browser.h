#pragma once

#include <QPointer>
#include <optional>
#include <string>

#include "runtime/media/browser_window.h"
#include "runtime/objects/vbrowser.h"

// A web browser on the view: its window is made at the first Show and destroyed by Hide. Every
// Show loads SOURCE again; home is the address of the first Show.
class MediaBrowser final : public CVBrowser {
public:
    ~MediaBrowser() override;

    void Show() override;
    std::optional<gdi::RECT> Hide() override;
    void Navigate(const std::string& address) override;
    void BrowserCommand(int32_t kind) override;

    // The window while the browser is shown; null otherwise.
    BrowserWindow* Window() const { return window_; }

private:
    QPointer<BrowserWindow> window_;
    std::string home_;
};
