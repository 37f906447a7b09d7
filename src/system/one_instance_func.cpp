/*
 * Lets a new start hand its arguments to the instance already running. The program path determines
 * the socket name, the arguments become one quoted command line, and that is sent and answered
 * over the socket. Every failure on the way returns false, which means the caller carries on as
 * its own instance.
 */
#include "system/one_instance_func.h"

#include "system/one_instance_message.h"
#include "system/peer_user.h"
#include "system/quoted_params.h"
#include "text/file_name_bytes.h"
#include "text/path_names.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace OneInstanceFunc {

namespace {

// A relative, missing or non-directory XDG_RUNTIME_DIR falls back to the temporary folder.
QString SocketFolder() {
    const QString runtime = FileNameBytes::Decode(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.startsWith(u'/') && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath();
}

}  // namespace

QString UtilityClassName(const QString& programPath) { return QStringLiteral("OneInstUtilWnd:") + programPath; }

// Sender and listener must compute the same name. For user 1000 it is "tunebarrow-1000-" and 32
// hex digits, half of the SHA-256 hash: 48 characters however long the program path is.
QString ServerName(const QString& programPath) {
    const QByteArray hash = QCryptographicHash::hash(FileNameBytes::Encode(UtilityClassName(programPath)), QCryptographicHash::Sha256);
    return PathNames::WithTrailingDelimiter(SocketFolder()) + QStringLiteral("tunebarrow-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(hash.toHex().left(32)));
}

bool SendToFirstInstance(const QString& programPath, const QStringList& arguments) {
    if (arguments.isEmpty()) return false;
    const std::optional<QString> commandLine = QuotedCommandLine(programPath, PathNames::MakeAbsolute(arguments));
    return commandLine && SendCommandLine(ServerName(programPath), *commandLine);
}

bool SendCommandLine(const QString& serverName, const QString& commandLine) {
    const std::optional<QByteArray> message = OneInstanceMessage::Encode(static_cast<uint32_t>(::getpid()), commandLine);
    if (!message) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    // The peer's user is checked before anything is written, so the command line goes only to a
    // process of this user.
    if (!socket.waitForConnected(ConnectTimeoutMs) || !PeerIsThisUser(socket.socketDescriptor())) return false;
    socket.write(*message);
    // One deadline covers both writing and waiting for the reply, so slow progress can't extend
    // it; connecting has its own limit before that.
    const QDeadlineTimer deadline(ReplyTimeoutMs);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    }
    // Buffered bytes are counted before the state is looked at, because the receiver closes right
    // after replying and a complete reply must still count.
    while (socket.bytesAvailable() < OneInstanceMessage::ReplySize) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
    }
    return OneInstanceMessage::DecodeReply(socket.read(OneInstanceMessage::ReplySize)) == OneInstanceMessage::Taken;
}

}  // namespace OneInstanceFunc
