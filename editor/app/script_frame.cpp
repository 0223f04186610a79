/*
 * Wraps one script view in an MDI child that deletes itself on close and mirrors the view's title
 * and modified flag. Before closing it asks canClose. A resize while it is visible and not
 * minimised emits ShowStateChanged with whether it is maximised.
 */
#include "editor/app/script_frame.h"

#include "editor/app/script_view.h"

#include <QCloseEvent>

ScriptFrame::ScriptFrame(ScriptView* view, std::function<bool(ScriptView&)> canClose)
    : view_(view), canClose_(std::move(canClose)) {
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(view->windowTitle());
    connect(view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(view->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
}

void ScriptFrame::closeEvent(QCloseEvent* event) {
    // An empty canClose lets every close through.
    if (canClose_ && !canClose_(*view_)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void ScriptFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    if (isVisible() && !isMinimized()) emit ShowStateChanged(isMaximized());
}
