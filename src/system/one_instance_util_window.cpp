/*
 * Receives command lines from later starts. Listen secures the name's lock before the socket,
 * Accept checks the peer and starts its clock, and Receive waits until Decode finds a whole
 * message. The callback then decides, its answer goes back as the reply, and the connection
 * closes.
 */
#include "system/one_instance_util_window.h"

#include "system/one_instance_message.h"
#include "system/peer_user.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

OneInstanceUtilWindow::OneInstanceUtilWindow(const QString& serverName, NewInstanceCallback callback, OneInstanceLock lock, QObject* parent)
    : QObject(parent), callback_(std::move(callback)), lock_(std::move(lock)) {
    connect(&listener_, &LocalListener::NewConnection, this, &OneInstanceUtilWindow::Accept);
    Listen(serverName);
}

void OneInstanceUtilWindow::Listen(const QString& serverName) {
    if (serverName.isEmpty()) return;
    // A lock passed in is kept: a second flock through a newly opened file would fail even within
    // this process.
    if (!lock_.IsHeld()) lock_ = OneInstanceLock::TryTake(serverName);
    if (!lock_.IsHeld()) return;
    // Later starts wait while the lock is held; they must not wait for a
    // socket that never comes.
    if (!listener_.Listen(serverName)) lock_ = OneInstanceLock();
}

void OneInstanceUtilWindow::Accept(QLocalSocket* socket) {
    // Connected before the first abort, so a dropped connection also deletes its socket, and with
    // it the timer.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        return;
    }
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
    deadline->start(MessageTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, deadline] { Receive(socket, deadline); });
    // Bytes may have come with the connection.
    if (socket->bytesAvailable() > 0) Receive(socket, deadline);
}

void OneInstanceUtilWindow::Receive(QLocalSocket* socket, QTimer* deadline) {
    OneInstanceMessage::Message message;
    // Peeking leaves a partial message in place for the next call; the one byte more reveals data
    // after a message of the largest size.
    const QByteArray received = socket->peek(OneInstanceMessage::MaxSize + 1);
    switch (OneInstanceMessage::Decode(received, &message)) {
    case OneInstanceMessage::Status::Incomplete:
        return;
    case OneInstanceMessage::Status::Invalid:
        socket->abort();
        return;
    case OneInstanceMessage::Status::Complete:
        break;
    }
    socket->read(received.size());
    deadline->stop();
    // Bytes arriving while the callback runs an event loop must not start Receive again for this
    // connection.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);

    // The handler may run an event loop of its own (a message box), in which
    // the sender can go away.
    const QPointer<QLocalSocket> guard(socket);
    bool allow = false;
    callback_(message.processId, message.commandLine, allow);
    if (!guard) return;
    socket->write(OneInstanceMessage::EncodeReply(allow ? OneInstanceMessage::RunOn : OneInstanceMessage::Taken));
    // Unlike abort, this lets the reply go out before closing.
    socket->disconnectFromServer();
}
