#pragma once

#include <functional>
#include <string>

// The program's one modal message display. A program installs its message box at start-up; tests
// and headless modes install a display that records the title and text and returns at once.
using MessageDisplay = std::function<void(const std::string& title, const std::string& text)>;

// The default display: writes "title: text" to standard error.
void WriteMessageToStandardError(const std::string& title, const std::string& text);

// Installs display while it lives and puts back the one it replaced. An empty display stands for
// the default. REQUIRES: scopes end in the reverse order of their start.
class ScopedMessageDisplay {
public:
    explicit ScopedMessageDisplay(MessageDisplay display);
    ~ScopedMessageDisplay();
    ScopedMessageDisplay(const ScopedMessageDisplay&) = delete;
    ScopedMessageDisplay& operator=(const ScopedMessageDisplay&) = delete;

private:
    MessageDisplay previous_;
};

// Shows the message and returns when it has been dismissed.
void ShowMessage(const std::string& title, const std::string& text);
