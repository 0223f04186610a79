#pragma once

// How the AVI pipeline talks to the person using it: status-line texts, message boxes and a
// progress display with a cancel button. The window supplies one; tests record what is said.

#include <string>

class PipelineFeedback {
public:
    virtual ~PipelineFeedback() = default;
    // A status-line text, shown at once.
    virtual void Status(const std::string& text) = 0;
    // A message box; returns when it is closed.
    virtual void Message(const std::string& text) = 0;
    // Progress of a long step; false when the person cancelled it.
    virtual bool Progress(int done, int total, const std::string& reading, const std::string& writing) = 0;
};
