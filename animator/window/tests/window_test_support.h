#pragma once

// Fixtures for the window tests: a fresh program folder with generated pictures, and a message
// display that records instead of showing.

#include "animator/pipeline/tests/pipeline_test_support.h"
#include "platform/message/message_display.h"

#include <QApplication>
#include <QStandardPaths>

#include <filesystem>
#include <string>
#include <vector>

namespace window_testing {

// One QApplication for the whole test program, with the settings of a test run.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "animator_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        QStandardPaths::setTestModeEnabled(true);
        return new QApplication(argc, argv);
    }();
    return *app;
}

struct RecordedMessages {
    std::vector<std::string> texts;
    ScopedMessageDisplay scope{
        [this](const std::string&, const std::string& text) { texts.push_back(text); }};
};

// A program folder with pictures p0.bmp .. p2.bmp of 32×24.
inline std::filesystem::path ProgramFolder(const std::string& name) {
    auto folder = pipeline_testing::FreshFolder("window_" + name);
    for (int n = 0; n < 3; ++n) {
        pipeline_testing::WritePatternBmp(folder / ("p" + std::to_string(n) + ".bmp"), n, 32, 24);
    }
    return folder;
}

}  // namespace window_testing
