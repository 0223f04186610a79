#pragma once

// What stands in for FindWindow and SendMessage(WM_COMMAND) between the suite's programs: a
// window that others look up by its title listens on a local socket of the current user named
// after that title. Sending is: connect, write one line with the command number, wait for the
// line "done" that the listener writes once its handler has run, as SendMessage waits.

#include <QObject>

#include <functional>
#include <string>

class QLocalServer;

// The socket path for a title: in the user's runtime folder, the title with every byte outside
// A-Z, a-z and 0-9 written as %XX.
std::string WindowTitleSocket(const std::string& title);

// True when a program listens under the title.
bool FindWindow(const std::string& title);

// Sends command id to the window with the title and waits (at most timeoutMs) until its handler
// has run. False when there is no such window or it did not answer.
bool SendCommand(const std::string& title, int id, int timeoutMs = 5000);

// The listening side, owned by the window that carries the title. Commands arrive on the thread
// of the listener's event loop.
class WindowTitleListener : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(int id)>;

    explicit WindowTitleListener(Handler handler, QObject* parent = nullptr);
    ~WindowTitleListener() override;

    // Takes the title. False when another living program holds it; a socket left behind by a
    // program that is gone is taken over.
    bool Listen(const std::string& title);
    bool IsListening() const;

private:
    void OnConnection();

    Handler handler_;
    QLocalServer* server_ = nullptr;
};
