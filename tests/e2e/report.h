#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <csignal>
#include <iostream>

// Set by SIGINT, SIGTERM or SIGHUP: every wait gives up, so the test ends through its normal
// path and takes its programs and temporary folder with it.
inline volatile std::sig_atomic_t interrupted = 0;

// What the test did, on standard output, where CTest keeps it.
inline void Note(const QString& what) { std::cout << "e2e: " << what.toStdString() << std::endl; }

// Reports a failed check; false, for the caller to return.
inline bool Fail(const QString& why) {
    std::cout << "e2e: FAILED: " << why.toStdString() << std::endl;
    return false;
}

// Polls done every 100 ms until it holds or ms have passed; every wait of the test goes through
// here, so none can hang.
template <typename Condition>
bool WaitFor(int ms, Condition done) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (done()) return true;
        if (deadline.hasExpired() || interrupted) return false;
        QThread::msleep(100);
    }
}
