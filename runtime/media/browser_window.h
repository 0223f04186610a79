#pragma once

#include <QWidget>
#include <string>

class QWebEngineView;

// The window of an embedded browser: frameless, owned by the view and kept above it, holding the
// web view. The view lies two pixels beyond the window's edges so that its border is out of
// sight; without the scroll bar it is also 16 pixels wider, and the page's own scroll bars are
// turned off through its settings, since some pages draw theirs inside the view.
class BrowserWindow : public QWidget {
    Q_OBJECT
public:
    // place: the window's rectangle in screen coordinates.
    BrowserWindow(QWidget* owner, const QRect& place, bool scrollBar);

    QWebEngineView* View() const { return view_; }
    // A local path (absolute or relative to the current folder) or a web address.
    void Navigate(const std::string& address);

private:
    QWebEngineView* view_;
};
