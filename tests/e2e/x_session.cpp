/*
 * Builds the environment the tested programs run in and starts the Xvfb server they show on.
 * PrivateEnvironment creates HOME, the XDG folders and a runtime folder under root, and drops
 * variables that point into the user's session. Start uses it, launches Xvfb, reads back the
 * display number, and adds DISPLAY and the xcb platform. HeadlessEnvironment copies that result
 * and swaps the display for the offscreen platform.
 */
#include "tests/e2e/x_session.h"

#include <QDir>
#include <QFile>

#include "tests/e2e/report.h"

QProcessEnvironment PrivateEnvironment(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto folder = [&](const QString& name) {
        const QString path = root + u'/' + name;
        // mkpath also creates missing parents and succeeds on a folder that exists, so
        // "home/.config" works whatever order the calls come in.
        QDir().mkpath(path);
        return path;
    };
    environment.insert(QStringLiteral("HOME"), folder(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder(QStringLiteral("home/.local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder(QStringLiteral("home/.cache")));
    const QString runtime = folder(QStringLiteral("runtime"));
    // The runtime folder is limited to its owner: read, write and search, nothing for anyone else.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TAVRIN_AUDIO_SINK"), QStringLiteral("fake"));
    // With these three removed, nothing started here can reach the user's Wayland compositor,
    // session manager or session bus.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

bool XSession::Start(const QString& xvfb, const QString& root) {
    environment_ = PrivateEnvironment(root);
    // -displayfd picks a free display and writes its number on standard output once it listens.
    const QString screen = QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight);
    server_ = std::make_unique<Child>(
        xvfb,
        QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")},
        environment_, root + QStringLiteral("/xvfb.log"));
    if (!server_->Started()) return Fail(QStringLiteral("Xvfb does not start"));
    // Waits up to 20 s for the first line. A number such as "99" becomes the display ":99".
    const std::optional<QString> number = server_->ReadLine(20000);
    bool valid = false;
    // No line at all and a line that is not an integer both count as failure.
    if (number) number->toInt(&valid);
    if (!valid) {
        QFile log(root + QStringLiteral("/xvfb.log"));
        // Only the first 4096 bytes of the log are shown; a log that cannot be opened adds
        // nothing.
        log.open(QIODevice::ReadOnly);
        return Fail(QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(log.read(4096)));
    }
    display_ = u':' + *number;
    environment_.insert(QStringLiteral("DISPLAY"), display_);
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Note(QStringLiteral("Xvfb is on display ") + display_);
    return true;
}

QProcessEnvironment XSession::HeadlessEnvironment() const {
    // Copies environment_, so the private folders are present only after Start has run; before
    // that the copy is empty.
    QProcessEnvironment environment = environment_;
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}
