/*
 * Owns a Unix socket from Listen to the destructor and hands out its connections as QLocalSocket
 * objects. Listen stores its state only after every system call has succeeded, so a failed call
 * leaves the object idle and may be repeated. From then on the event loop drives AcceptAll through
 * the notifier.
 */
#include "system/local_listener.h"

#include "text/file_name_bytes.h"

#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

LocalListener::LocalListener(QObject* parent) : QObject(parent) {}

LocalListener::~LocalListener() {
    if (!IsListening()) return;
    // The notifier goes before the descriptor is closed, as it must not watch a number that the
    // system may give to another file.
    delete notifier_;
    ::close(descriptor_);
    ::unlink(path_.constData());
}

bool LocalListener::Listen(const QString& path) {
    const QByteArray bytes = FileNameBytes::Encode(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The `>=` keeps room for the terminating zero, which the zeroed `address` supplies: a
    // 108-byte sun_path takes at most 107 bytes.
    if (IsListening() || bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, bytes.constData(), bytes.size());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) return false;
    ::unlink(bytes.constData());
    // The mode is set before listening, so nobody connects while it is wider.
    // A full queue makes a start wait rather than fail (SOMAXCONN).
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return false;
    }
    // From here on the socket file is this object's own, so a failure removes it too; after a
    // failed bind there is none to remove.
    if (::chmod(bytes.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(descriptor, SOMAXCONN) != 0) {
        ::close(descriptor);
        ::unlink(bytes.constData());
        return false;
    }
    descriptor_ = descriptor;
    path_ = bytes;
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::AcceptAll);
    return true;
}

// Empties the queue on each wake-up. The loop ends because the listening socket is non-blocking:
// with nothing left, accept4 reports EAGAIN instead of waiting.
void LocalListener::AcceptAll() {
    for (;;) {
        const int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0) {
            auto* socket = new QLocalSocket(this);
            if (!socket->setSocketDescriptor(connection, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
                ::close(connection);
                delete socket;
                continue;
            }
            Q_EMIT NewConnection(socket);
            continue;
        }
        // Interrupted, or a peer that gave up while queued: the next connection may be fine.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        // Out of descriptors or memory: the queued starts wait until the
        // connections held now have ended.
        notifier_->setEnabled(false);
        // The waiting connections keep the descriptor readable, so an enabled notifier would fire
        // without end. With the notifier as context, the timer does nothing once the listener is
        // gone.
        QTimer::singleShot(AcceptPauseMs, notifier_, [notifier = notifier_] { notifier->setEnabled(true); });
        return;
    }
}
