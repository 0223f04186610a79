/*
 * Routes feedback from long operations to the window: status text to the status bar, messages
 * through ShowMessage under the Reelcraft title, and progress to a window-modal dialog that the
 * first Progress call creates and Finish destroys. Progress returns false once the user cancels,
 * so the caller can stop.
 */
#include "animator/window/window_feedback.h"

#include "platform/message/message_display.h"

#include <QApplication>
#include <QProgressDialog>
#include <QStatusBar>

WindowFeedback::WindowFeedback(QWidget* owner, QStatusBar* status) : owner_(owner), status_(status) {}
WindowFeedback::~WindowFeedback() = default;

void WindowFeedback::Status(const std::string& text) {
    status_->showMessage(QString::fromStdString(text));
    // Repainting at once shows the text even while a blocking operation keeps the event loop from
    // running.
    status_->repaint();
}

void WindowFeedback::Message(const std::string& text) { ShowMessage(kReelcraftTitle, text); }

bool WindowFeedback::Progress(int done, int total, const std::string& reading, const std::string& writing) {
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(owner_);
        progress_->setWindowTitle(QStringLiteral("Progress"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        progress_->show();
    }
    // A zero or negative total sets maximum 0, a busy indicator; done beyond total is clamped, so
    // 12 of 10 shows 10.
    progress_->setMaximum(total > 0 ? total : 0);
    progress_->setValue(total > 0 ? std::min(done, total) : 0);
    progress_->setLabelText(QStringLiteral("Reading: %1\nWriting: %2")
                                .arg(QString::fromStdString(reading), QString::fromStdString(writing)));
    // Processing events keeps the dialog drawn and lets a Cancel click arrive before wasCanceled
    // is read.
    QApplication::processEvents();
    return !progress_->wasCanceled();
}

// The next Progress call creates a fresh dialog.
void WindowFeedback::Finish() { progress_.reset(); }
