#pragma once

#include <QString>

// The lock file beside an instance's socket, held (flock) by the instance
// that listens there for its whole life. The system lets go of it when that
// process ends in any way, so a held lock tells a live owner, busy or still
// starting, from a socket file left behind; only a process that holds it
// takes the socket name over. The file stays when the owner ends: removed,
// two processes could hold locks on two files of the one name.
class OneInstanceLock {
public:
    OneInstanceLock() = default;
    OneInstanceLock(OneInstanceLock&& other) noexcept;
    OneInstanceLock& operator=(OneInstanceLock&& other) noexcept;
    ~OneInstanceLock();

    // The lock of the socket `serverName` when no process holds it.
    static OneInstanceLock TryTake(const QString& serverName);
    static QString FileName(const QString& serverName) { return serverName + QStringLiteral(".lock"); }

    bool IsHeld() const { return descriptor_ >= 0; }
    // Another process holds it; false too when the file cannot be opened.
    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};
