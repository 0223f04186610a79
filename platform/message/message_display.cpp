/*
 * Keeps the current message display in one function-local static that starts as the standard error
 * writer. ScopedMessageDisplay swaps a new display in and puts the saved one back on destruction,
 * and ShowMessage calls whichever display is current.
 */
#include "platform/message/message_display.h"

#include <cstdio>
#include <utility>

namespace {

MessageDisplay& Current() {
    static MessageDisplay display = WriteMessageToStandardError;
    return display;
}

}  // namespace

void WriteMessageToStandardError(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

ScopedMessageDisplay::ScopedMessageDisplay(MessageDisplay display)
    : previous_(std::exchange(Current(), display ? std::move(display) : WriteMessageToStandardError)) {}

ScopedMessageDisplay::~ScopedMessageDisplay() { Current() = std::move(previous_); }

void ShowMessage(const std::string& title, const std::string& text) { Current()(title, text); }
