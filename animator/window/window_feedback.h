#pragma once

// The pipeline's feedback in the window: texts on the status line (repainted at once), message
// boxes, and the progress dialog "Progress" with its "Reading:" and "Writing:" lines and a cancel
// button, closed when the step ends.

#include "animator/pipeline/pipeline_feedback.h"

#include <QPointer>

#include <functional>
#include <memory>

class QProgressDialog;
class QStatusBar;
class QWidget;

class WindowFeedback : public PipelineFeedback {
public:
    WindowFeedback(QWidget* owner, QStatusBar* status);
    ~WindowFeedback() override;

    void Status(const std::string& text) override;
    void Message(const std::string& text) override;
    bool Progress(int done, int total, const std::string& reading, const std::string& writing) override;
    // Closes the progress dialog.
    void Finish();

private:
    QWidget* owner_;
    QStatusBar* status_;
    std::unique_ptr<QProgressDialog> progress_;
};

constexpr char kReelcraftTitle[] = "Reelcraft";
