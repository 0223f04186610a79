/*
 * Tests the title-based local socket channel within one process. A sender runs on a helper thread
 * while the main thread pumps Qt events, so the listener can answer. Each test uses a random
 * title, so concurrent runs do not collide.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <random>
#include <thread>

#include "platform/ipc/window_title.h"
#include "platform/testing/test_application.h"

namespace {

QCoreApplication& App() { return test_application::Get<QCoreApplication>("platform_ipc_tests"); }

// A title no other test run uses at the same time.
std::string UniqueTitle() {
    std::random_device random;
    return "Tavrin Projects test " + std::to_string(random());
}

// Sends from another thread, as another program would, while this thread serves the listener.
bool SendFromAnotherThread(const std::string& title, int id) {
    // 0 while pending, 1 on success, 2 on failure; the loop runs events in 10 ms batches so the
    // listener's slots run during the blocking send.
    std::atomic<int> state{0};
    std::thread sender([&] { state = SendCommand(title, id) ? 1 : 2; });
    while (state == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sender.join();
    return state == 1;
}

TEST(WindowTitle, CommandsReachTheListenerBeforeTheSenderGoesOn) {
    App();
    const std::string title = UniqueTitle();
    std::vector<int> received;
    WindowTitleListener listener([&](int id) { received.push_back(id); });
    EXPECT_FALSE(FindWindow(title));
    ASSERT_TRUE(listener.Listen(title));
    EXPECT_TRUE(SendFromAnotherThread(title, 3026));
    EXPECT_TRUE(SendFromAnotherThread(title, 1425));
    EXPECT_EQ(received, (std::vector<int>{3026, 1425}));
    // No listener holds this title, so the send fails once the 200 ms timeout passes.
    EXPECT_FALSE(SendCommand(UniqueTitle(), 3026, 200));
}

TEST(WindowTitle, ASecondListenerCannotTakeALivingTitle) {
    App();
    const std::string title = UniqueTitle();
    auto first = std::make_unique<WindowTitleListener>([](int) {});
    ASSERT_TRUE(first->Listen(title));
    WindowTitleListener second([](int) {});
    EXPECT_FALSE(second.Listen(title));
    first.reset();
    EXPECT_TRUE(second.Listen(title));
}

TEST(WindowTitle, TakesOverASocketLeftBehind) {
    App();
    const std::string title = UniqueTitle();
    // An ordinary empty file at the socket path must not stop Listen from taking the title.
    QFile leftover(QString::fromStdString(WindowTitleSocket(title)));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    WindowTitleListener listener([](int) {});
    EXPECT_TRUE(listener.Listen(title));
    EXPECT_TRUE(FindWindow(title));
}

}  // namespace
