#pragma once

#include <QMdiSubWindow>

#include <functional>

class ScriptView;

// The MDI child around one script view. It asks before closing a modified script and reports
// whether it is maximised or restored, which becomes the state of new children ("ShowCmd").
class ScriptFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    // canClose asks to save; false keeps the window open.
    ScriptFrame(ScriptView* view, std::function<bool(ScriptView&)> canClose);
    ScriptView* View() const { return view_; }

signals:
    void ShowStateChanged(bool maximized);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScriptView* view_;
    std::function<bool(ScriptView&)> canClose_;
};
