#pragma once

#include <QLocalServer>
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
// a local server on OneInstanceFunc::ServerName, open to this user only
// (the socket file's mode and the peer's user id). Each connection carries
// one message; the reply is Taken, or RunOn when the callback allows. A
// socket left by an instance that crashed is removed; when another instance
// is listening already, or the socket cannot be made, this one does not
// listen, and nothing is reported. A connection that is not of this user,
// that announces too long a message or sends more than one, or that has not
// sent its message within MessageTimeoutMs, is dropped; all of it runs from
// the event loop, so a stalled sender never holds up the window.
class OneInstanceUtilWindow : public QObject {
    Q_OBJECT
public:
    static constexpr int MessageTimeoutMs = 2000;

    // Listens on `serverName` (CreateUtilWindow); the callback is
    // DispatchNewInstance in the program.
    OneInstanceUtilWindow(const QString& serverName, NewInstanceCallback callback, QObject* parent = nullptr);

    bool IsListening() const { return server_.isListening(); }

private:
    void Listen(const QString& serverName);
    void Accept();
    void Receive(QLocalSocket* socket, QTimer* deadline);

    NewInstanceCallback callback_;
    QLocalServer server_;
};
