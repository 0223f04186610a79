/*
 * Shows a BrowserWindow over the view at the object's displayed rectangle, moved into screen
 * coordinates by the host's client origin. Hide deletes the window, and BrowserCommand passes the
 * navigation commands to its web view. Navigate and every browser command do nothing while no
 * window exists.
 */
#include "runtime/media/media_browser.h"

#include <QWebEngineView>

#include "runtime/objects/object_host.h"
#include "script/token_kind.h"

// window_ is a QPointer, so it is null if the view has already deleted the window, and deleting
// null does nothing.
MediaBrowser::~MediaBrowser() { delete window_.data(); }

void MediaBrowser::Show() {
    const std::string address = host_->ExpandPath(address_);
    if (!window_) {
        const gdi::RECT shown = DisplayedRect().rect;
        const gdi::POINT origin = host_->ClientOrigin();
        window_ = new BrowserWindow(
            host_->ViewWidget(),
            QRect(shown.left + origin.x, shown.top + origin.y, shown.Width(), shown.Height()), scroll_);
        // home_ is set only while it is empty, so later Shows keep the first address.
        if (home_.empty()) home_ = address;
    }
    Navigate(address);
    window_->show();
}

std::optional<gdi::RECT> MediaBrowser::Hide() {
    delete window_.data();
    window_ = nullptr;
    return std::nullopt;
}

void MediaBrowser::Navigate(const std::string& address) {
    if (window_) window_->Navigate(address);
}

void MediaBrowser::BrowserCommand(int32_t kind) {
    if (!window_) return;
    QWebEngineView& view = *window_->View();
    switch (kind) {
    case Kind::DoBrowserBack: view.back(); break;
    case Kind::DoBrowserForward: view.forward(); break;
    case Kind::DoBrowserHome: Navigate(home_); break;
    case Kind::DoBrowserRefresh: view.reload(); break;
    case Kind::DoBrowserStop: view.stop(); break;
    // Any other kind is ignored.
    default: break;
    }
}
