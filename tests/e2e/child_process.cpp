/*
 * Starts and supervises helper processes for end-to-end tests through QProcess on Linux. Child
 * keeps one process running and kills it on destruction if it is still alive, while RunTool runs a
 * program to completion within a deadline and collects its output. Every process started here gets
 * SIGKILL when its parent dies, and AdoptOrphans followed later by EndOrphans lets the test
 * process take over orphaned descendants and kill them.
 */
#include "tests/e2e/child_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

Child::Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& errorFile)
    : process_(std::make_unique<QProcess>()) {
    process_->setProgram(program);
    process_->setArguments(arguments);
    process_->setProcessEnvironment(environment);
    // Without an error file both channels are forwarded to the test's own output; with one, stderr
    // goes to the file and stdout stays in the pipe that ReadLine reads.
    if (errorFile.isEmpty()) {
        process_->setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        process_->setStandardErrorFile(errorFile);
    }
    // The modifier runs in the child before the program starts, so the child is killed if the test
    // process dies.
    process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start();
    // The constructor does not fail: a process that is not running within 10 seconds only leaves
    // started_ false.
    started_ = process_->waitForStarted(10000);
}

Child::~Child() {
    // A process that is still running is killed and waited for up to 5 seconds so it is reaped.
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished(5000);
}

std::optional<int> Child::WaitForExit(int ms) {
    // Returns nullopt while the process is still running after ms, or when it crashed or was
    // killed; the exit code is given only for a normal exit.
    if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(ms)) return std::nullopt;
    if (process_->exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_->exitCode();
}

std::optional<QString> Child::ReadLine(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!process_->canReadLine()) {
        if (deadline.hasExpired() || process_->state() == QProcess::NotRunning) return std::nullopt;
        // Each wait is at least 1 ms, so a deadline with no time left, or a forever deadline whose
        // remaining time is -1, never becomes an unbounded wait.
        process_->waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    // The line is trimmed, which drops its line end; a last line without a newline is never
    // returned, since the loop ends with nullopt once the process stops.
    return QString::fromLocal8Bit(process_->readLine()).trimmed();
}

ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, int ms) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start();
    ToolResult result;
    // A failed start or a timeout returns the result as built, without any outcome filled in; a
    // timed-out process is first killed and reaped.
    if (!process.waitForStarted(10000)) return result;
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    // finished is true only for a normal exit, while the exit code is copied either way.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// As a subreaper this process adopts descendants orphaned by their own parents, so EndOrphans can
// find them as its children.
void AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

// Scans /proc for processes whose parent is this one and kills and reaps each; entries that are
// not numbers, or whose stat file cannot be opened, are skipped.
void EndOrphans() {
    const QString self = QString::number(getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // The parent is the second field after the command, which is in parentheses.
        const QString line = QString::fromLocal8Bit(stat.readAll());
        // The command may itself hold spaces or ')', so fields are taken after the last ')' plus
        // the following space: "123 (a b) S 456 ..." gives "S", "456", ..., with the parent in the
        // second field.
        const QStringList fields = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (fields.size() < 2 || fields[1] != self) continue;
        kill(pid, SIGKILL);
        // The killed process is now a child of this one, so waitpid blocks until it is gone and
        // reaps it.
        waitpid(pid, nullptr, 0);
    }
}
