#include "runtime/media/browser_window.h"

#include <QDir>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Width of the vertical scroll bar that lies outside the window when SCROLL is off.
constexpr int kScrollBarWidth = 16;

}  // namespace

BrowserWindow::BrowserWindow(QWidget* owner, const QRect& place, bool scrollBar)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), view_(new QWebEngineView(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(place);
    view_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, scrollBar);
    view_->setGeometry(-2, -2, place.width() + 4 + (scrollBar ? 0 : kScrollBarWidth), place.height() + 4);
}

void BrowserWindow::Navigate(const std::string& address) {
    view_->setUrl(
        QUrl::fromUserInput(QString::fromStdString(address), QDir::currentPath(), QUrl::AssumeLocalFile));
}
