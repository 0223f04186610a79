#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A program the test started. It is killed when the object goes, and by the kernel when the test
// itself dies, so that no X server or program outlives a failed or interrupted run.
class Child {
public:
    // Without errorFile both outputs go to the test's own; with it, standard output is kept for
    // ReadLine and standard error goes to that file.
    Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
          const QString& errorFile = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return started_; }
    qint64 Pid() const { return process_->processId(); }
    bool Running() const { return process_->state() != QProcess::NotRunning; }
    // The exit code once the program ended normally within ms; nullopt after a crash or the timeout.
    std::optional<int> WaitForExit(int ms);
    // A whole line of standard output, without its end, or nullopt after ms (with an errorFile).
    std::optional<QString> ReadLine(int ms);

private:
    std::unique_ptr<QProcess> process_;
    bool started_ = false;
};

struct ToolResult {
    bool finished = false;  // ended normally within the time given
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a short-lived tool to its end, killed after ms.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, int ms);

// Kills and reaps whatever the test's children left behind as its own (a program that another
// one started detached): the test makes itself their parent at start-up.
void AdoptOrphans();
void EndOrphans();
