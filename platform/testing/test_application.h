#pragma once

// The one application object of a test program: made on first use and deleted when the tests end,
// before the program's static objects go. An application destroyed at exit would outlive the
// library statics and input devices it relies on, and what it leaves shows in the leak check.
// Include <QApplication> or <QGuiApplication> for the kind the tests need.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace test_application {

inline QCoreApplication*& Current() {
    static QCoreApplication* app = nullptr;
    return app;
}

class DeleteAtEnd : public ::testing::Environment {
public:
    void TearDown() override {
        delete Current();
        Current() = nullptr;
    }
};

inline ::testing::Environment* const g_deleteAtEnd = ::testing::AddGlobalTestEnvironment(new DeleteAtEnd);

// The application, of kind App and with the program name given on its first call (one kind per
// test program).
template <class App>
App& Get(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    if (!Current()) Current() = new App(argc, argv);
    return static_cast<App&>(*Current());
}

}  // namespace test_application
