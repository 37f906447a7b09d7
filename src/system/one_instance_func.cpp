/*
 * Hands a start's arguments to the instance that already runs, or finds that this start has to run
 * itself. SendToFirstInstance loops: SendCommandLine makes one attempt on the socket, and when
 * that reaches nobody, the name's lock tells an abandoned name from a busy owner. A lock it could
 * take goes back to the caller in Start, one held elsewhere leads to a pause and another attempt.
 * One deadline bounds connecting, writing, reading and pausing together.
 */
#include "system/one_instance_func.h"

#include "system/one_instance_message.h"
#include "system/peer_user.h"
#include "system/quoted_params.h"
#include "system/runtime_folder.h"
#include "text/file_name_bytes.h"
#include "text/path_names.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <unistd.h>

namespace OneInstanceFunc {

namespace {

// The pauses between attempts double from the first to the last; a random
// part keeps many starts from coming back all at once.
constexpr int FirstPauseMs = 10;
constexpr int LastPauseMs = 500;

// Never negative, as the socket's wait functions take -1 as waiting for ever.
int Remaining(const QDeadlineTimer& deadline) { return static_cast<int>(std::max<qint64>(0, deadline.remainingTime())); }

QString GaveUpNotice(int giveUpAfterMs) {
    return QStringLiteral("tunebarrow: the running instance did not answer within %1 s; this start ends without opening a "
                          "second one (the instance may still add its files)")
        .arg(giveUpAfterMs / 1000.0);
}

}  // namespace

QString UtilityClassName(const QString& programPath) { return QStringLiteral("OneInstUtilWnd:") + programPath; }

QString ServerName(const QString& folder, const QString& programPath) {
    // The hash has 64 hex digits, of which the first 32 are kept, so the name's length does not
    // grow with the program's path.
    const QByteArray hash = QCryptographicHash::hash(FileNameBytes::Encode(UtilityClassName(programPath)), QCryptographicHash::Sha256);
    return PathNames::WithTrailingDelimiter(folder) + QStringLiteral("tunebarrow-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(hash.toHex().left(32)));
}

QString ServerName(const QString& programPath) {
    const RuntimeFolder folder = FindRuntimeFolder();
    return folder.path.isEmpty() ? QString() : ServerName(folder.path, programPath);
}

Start SendToFirstInstance(const QString& programPath, const QStringList& arguments, int giveUpAfterMs) {
    Start start;
    const RuntimeFolder folder = FindRuntimeFolder();
    if (folder.path.isEmpty()) {
        start.notice = QStringLiteral("tunebarrow: no single instance: %1").arg(folder.problem);
        return start;
    }
    start.serverName = ServerName(folder.path, programPath);
    // The server name is set before this, so a start without arguments still learns where to
    // listen.
    if (arguments.isEmpty()) return start;
    const QString commandLine = ForwardedCommandLine(programPath, PathNames::MakeAbsolute(arguments));
    const QDeadlineTimer deadline(giveUpAfterMs);
    int pauseMs = FirstPauseMs;
    for (;;) {
        switch (SendCommandLine(start.serverName, commandLine, deadline)) {
        case Delivery::Taken:
            start.outcome = Start::Outcome::HandedOver;
            return start;
        case Delivery::RunOn:
            return start;
        case Delivery::NotReached:
            // Nobody owns the name: this start takes it, which no other can
            // do at the same time.
            start.lock = OneInstanceLock::TryTake(start.serverName);
            // Not held elsewhere means either taken just now or not obtainable at all, as when the
            // lock file cannot be opened; this start runs on in both cases.
            if (!start.lock.IsHeldElsewhere()) return start;
            break;
        case Delivery::CutOff:
            break;
        }
        // Looked at only after an attempt, so even a time of 0 gives one try.
        if (deadline.hasExpired()) {
            start.outcome = Start::Outcome::GaveUp;
            start.notice = GaveUpNotice(giveUpAfterMs);
            return start;
        }
        // Half the pause plus a random part below the whole: 5 to 14 ms at 10, 250 to 749 ms at
        // 500, cut to the time left.
        QThread::msleep(std::min(Remaining(deadline), pauseMs / 2 + static_cast<int>(QRandomGenerator::global()->bounded(pauseMs))));
        pauseMs = std::min(2 * pauseMs, LastPauseMs);
    }
}

Delivery SendCommandLine(const QString& serverName, const QString& commandLine, QDeadlineTimer deadline) {
    const std::optional<QByteArray> message = OneInstanceMessage::Encode(static_cast<uint32_t>(::getpid()), commandLine);
    if (!message) return Delivery::RunOn;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(Remaining(deadline)) || !PeerIsThisUser(socket.socketDescriptor())) return Delivery::NotReached;
    socket.write(*message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(Remaining(deadline))) return Delivery::CutOff;
    }
    // The receiver closes right after replying, so the connection's state matters only while bytes
    // are still short.
    while (socket.bytesAvailable() < OneInstanceMessage::ReplySize) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(Remaining(deadline))) return Delivery::CutOff;
    }
    const uint32_t reply = OneInstanceMessage::DecodeReply(socket.read(OneInstanceMessage::ReplySize));
    // A code other than Taken counts as leave to run on.
    return reply == OneInstanceMessage::Taken ? Delivery::Taken : Delivery::RunOn;
}

}  // namespace OneInstanceFunc
