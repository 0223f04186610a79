/*
 * Finds and signals a running program by title through a local socket whose path is derived from
 * the title. A listener serves the socket; for each line holding a number it calls its handler and
 * answers "done". A sender writes the number and a newline and waits for that answer, so a
 * successful SendCommand means the handler has already run.
 */
#include "platform/ipc/window_title.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cstdio>

namespace {

// A command line is a number; anything longer is not one of ours.
constexpr qint64 kMaxLineLength = 32;

QString SocketName(const std::string& title) { return QString::fromStdString(WindowTitleSocket(title)); }

}  // namespace

std::string WindowTitleSocket(const std::string& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    std::string name = "tavrin-window-";
    for (unsigned char c : title) {
        // Letters and digits are kept and every other byte becomes %XX in hex, so a space becomes
        // %20.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            name += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            name += escaped;
        }
    }
    return QDir(folder).filePath(QString::fromStdString(name)).toStdString();
}

bool FindWindow(const std::string& title) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(title));
    const bool found = socket.waitForConnected(1000);
    socket.abort();
    return found;
}

bool SendCommand(const std::string& title, int id, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(title));
    // The timeout applies to each wait separately.
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(QByteArray::number(id) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    }
    return socket.readLine().trimmed() == "done";
}

WindowTitleListener::WindowTitleListener(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &WindowTitleListener::OnConnection);
}

WindowTitleListener::~WindowTitleListener() = default;

bool WindowTitleListener::Listen(const std::string& title) {
    // Refuses while already listening or while another listener answers on this title.
    if (server_->isListening() || FindWindow(title)) return false;
    // Nobody answers, so a socket there is what a program that ended without closing left behind.
    // (With access options Qt binds elsewhere and renames over the name, so listen alone would
    // take a living program's title.)
    const QString name = SocketName(title);
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

bool WindowTitleListener::IsListening() const { return server_->isListening(); }

void WindowTitleListener::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Waits for a full line, and drops a connection whose partial line already exceeds
            // kMaxLineLength.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxLineLength) socket->abort();
                return;
            }
            bool number = false;
            const int id = socket->readLine(kMaxLineLength).trimmed().toInt(&number);
            if (number && handler_) handler_(id);
            // A non-number gets "refused" without the handler being called; either way the
            // connection ends after one command.
            socket->write(number ? "done\n" : "refused\n");
            socket->disconnectFromServer();
        });
    }
}
