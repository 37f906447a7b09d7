#include "system/one_instance_util_window.h"

#include "system/one_instance_message.h"
#include "system/peer_user.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace {

// Whether an instance is listening on the socket; a crashed one left the
// file behind without a listener.
bool SomeoneListens(const QString& serverName) {
    QLocalSocket probe;
    probe.connectToServer(serverName);
    return probe.waitForConnected(1000);
}

}  // namespace

OneInstanceUtilWindow::OneInstanceUtilWindow(const QString& serverName, NewInstanceCallback callback, QObject* parent)
    : QObject(parent), callback_(std::move(callback)) {
    Listen(serverName);
    connect(&server_, &QLocalServer::newConnection, this, &OneInstanceUtilWindow::Accept);
}

void OneInstanceUtilWindow::Listen(const QString& serverName) {
    // With access options Qt binds in a folder of its own and moves the
    // socket over the name, which replaces a file a crashed instance left.
    // A live instance keeps its socket.
    if (SomeoneListens(serverName)) return;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverName);
}

void OneInstanceUtilWindow::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
        deadline->start(MessageTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, deadline] { Receive(socket, deadline); });
        // Bytes may have come with the connection.
        if (socket->bytesAvailable() > 0) Receive(socket, deadline);
    }
}

void OneInstanceUtilWindow::Receive(QLocalSocket* socket, QTimer* deadline) {
    OneInstanceMessage::Message message;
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
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);

    // The handler may run an event loop of its own (a message box), in which
    // the sender can go away.
    const QPointer<QLocalSocket> guard(socket);
    bool allow = false;
    callback_(message.processId, message.commandLine, allow);
    if (!guard) return;
    socket->write(OneInstanceMessage::EncodeReply(allow ? OneInstanceMessage::RunOn : OneInstanceMessage::Taken));
    socket->disconnectFromServer();
}
