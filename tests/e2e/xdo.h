#pragma once

#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The pointer, the keyboard and the window list of the test's display, through xdotool.
class Xdo {
public:
    Xdo(QString program, QProcessEnvironment environment)
        : program_(std::move(program)), environment_(std::move(environment)) {}

    // The visible windows of a process, or those whose title is exactly title.
    QStringList WindowsOf(qint64 pid) const;
    QStringList WindowsNamed(const QString& title) const;
    // A window's place on the screen.
    std::optional<QRect> Geometry(const QString& window) const;
    std::optional<qint64> PidOf(const QString& window) const;

    bool MoveTo(QPoint at) const;
    // Clicks the left button where the pointer is.
    bool Click() const;
    // Moves there, clicks the left button, and leaves the pointer at away.
    bool ClickAt(QPoint at, QPoint away) const;
    // Gives the window the keyboard and types the key there.
    bool Key(const QString& window, const QString& key) const;

private:
    std::optional<QString> Run(const QStringList& arguments) const;

    QString program_;
    QProcessEnvironment environment_;
};
