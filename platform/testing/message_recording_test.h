#pragma once

// A test fixture that records every message shown while a test runs, as (title, text), in place
// of showing it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/message/message_display.h"

class MessageRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        display_ =
            std::make_unique<ScopedMessageDisplay>([this](const std::string& title, const std::string& text) {
                messages.emplace_back(title, text);
            });
    }
    void TearDown() override { display_.reset(); }

    std::vector<std::pair<std::string, std::string>> messages;

private:
    std::unique_ptr<ScopedMessageDisplay> display_;
};
