#pragma once

#include "system/local_listener.h"
#include "system/one_instance_lock.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QLocalSocket;
class QTimer;

// Called with the sender's process id and command line; `allow` comes in
// false, and set to true it lets the sender run on as an instance of its own.
using NewInstanceCallback = std::function<void(uint32_t processId, const QString& commandLine, bool& allow)>;

// Where later starts of the same program file deliver their command lines:
// a local socket on OneInstanceFunc::ServerName, open to this user only
// (the socket file's mode and the peer's user id). Each connection carries
// one message; the reply is Taken, or RunOn when the callback allows. It
// listens only while it holds the name's OneInstanceLock, so a socket left
// by an instance that crashed is replaced and a live instance's never is;
// when another process holds the lock, or the socket cannot be made, this
// one does not listen, and nothing is reported. A connection that is not of
// this user, that announces too long a message or sends more than one, or
// that has not sent its message within MessageTimeoutMs, is dropped; all of
// it runs from the event loop, so a stalled sender never holds up the
// window.
class OneInstanceUtilWindow : public QObject {
    Q_OBJECT
public:
    static constexpr int MessageTimeoutMs = 2000;

    // Listens on `serverName` (CreateUtilWindow), nowhere when it is empty;
    // `lock` is the name's lock when the start took it already. The callback
    // is DispatchNewInstance in the program.
    OneInstanceUtilWindow(const QString& serverName, NewInstanceCallback callback, OneInstanceLock lock = {}, QObject* parent = nullptr);

    bool IsListening() const { return listener_.IsListening(); }

private:
    void Listen(const QString& serverName);
    void Accept(QLocalSocket* socket);
    void Receive(QLocalSocket* socket, QTimer* deadline);

    NewInstanceCallback callback_;
    // Let go of only after the socket file is gone, so no instance that
    // follows has its new socket removed.
    OneInstanceLock lock_;
    LocalListener listener_;
};
