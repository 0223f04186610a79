/*
 * Drives xdotool for the test. Each query or action runs the tool once through RunTool, with the
 * session's environment and a ten-second limit. Run turns a timeout or a non-zero exit into
 * nullopt. The window queries split the output into one window id per line, and Geometry reads the
 * X, Y, WIDTH and HEIGHT lines of the shell form. The pointer and key methods only report whether
 * the tool succeeded.
 */
#include "tests/e2e/xdo.h"

#include <QRegularExpression>
#include <QThread>

#include "tests/e2e/child_process.h"

namespace {

constexpr int kToolTimeoutMs = 10000;

QStringList Lines(const std::optional<QString>& out) {
    // SkipEmptyParts drops the empty piece after the final newline, so no output gives an empty
    // list.
    return out ? out->split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

QString Number(int value) { return QString::number(value); }

}  // namespace

std::optional<QString> Xdo::Run(const QStringList& arguments) const {
    const ToolResult result = RunTool(program_, arguments, environment_, kToolTimeoutMs);
    if (!result.finished || result.exitCode != 0) return std::nullopt;
    return result.out;
}

QStringList Xdo::WindowsOf(qint64 pid) const {
    // The pattern matches every title; --pid narrows the search to the process.
    return Lines(Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(pid), QStringLiteral(".*")}));
}

QStringList Xdo::WindowsNamed(const QString& title) const {
    return Lines(Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                      u'^' + QRegularExpression::escape(title) + u'$'}));
}

std::optional<QRect> Xdo::Geometry(const QString& window) const {
    const std::optional<QString> out =
        Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!out) return std::nullopt;
    QRect rect;
    int found = 0;
    for (const QString& line : Lines(out)) {
        const QString key = line.section(u'=', 0, 0);
        const int value = line.section(u'=', 1).toInt();
        // moveLeft and moveTop keep the size, and setWidth and setHeight keep the corner, so the
        // lines may come in any order. Output with fewer than four of them fails.
        if (key == QLatin1String("X")) rect.moveLeft(value), ++found;
        if (key == QLatin1String("Y")) rect.moveTop(value), ++found;
        if (key == QLatin1String("WIDTH")) rect.setWidth(value), ++found;
        if (key == QLatin1String("HEIGHT")) rect.setHeight(value), ++found;
    }
    if (found != 4) return std::nullopt;
    return rect;
}

std::optional<qint64> Xdo::PidOf(const QString& window) const {
    const std::optional<QString> out = Run({QStringLiteral("getwindowpid"), window});
    bool valid = false;
    // Missing or non-numeric output leaves valid false.
    const qint64 pid = out ? out->trimmed().toLongLong(&valid) : 0;
    if (!valid) return std::nullopt;
    return pid;
}

bool Xdo::MoveTo(QPoint at) const {
    return Run({QStringLiteral("mousemove"), Number(at.x()), Number(at.y())}).has_value();
}

bool Xdo::Click() const { return Run({QStringLiteral("click"), QStringLiteral("1")}).has_value(); }

bool Xdo::ClickAt(QPoint at, QPoint away) const {
    // As a hand does it: the pointer rests on the button a moment before the press.
    if (!MoveTo(at)) return false;
    // The pointer rests 150 ms before the press and waits 50 ms after it before leaving.
    QThread::msleep(150);
    if (!Click()) return false;
    QThread::msleep(50);
    return MoveTo(away);
}

bool Xdo::Key(const QString& window, const QString& key) const {
    // windowfocus and key are chained in one xdotool call, so the key goes to the window that was
    // just focused.
    return Run({QStringLiteral("windowfocus"), window, QStringLiteral("key"), key}).has_value();
}
