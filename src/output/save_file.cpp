#include "output/save_file.h"

#include "text/file_errors.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

void SetError(QString* error, const QString& message) {
    if (error) *error = message;
}

// The system's reason for a failed write: Qt's own text for it is not always set.
QString WriteFailureReason(const QSaveFile& file, int systemError) {
    return systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : file.errorString();
}

}  // namespace

bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error) {
    QSaveFile file(fileName);
    // Unbuffered: a write the system refuses must fail here, before the
    // commit; a failing flush of the buffer would not stop the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SetError(error, FileErrors::CannotCreate(fileName, file.errorString()));
        return false;
    }
    // Large texts go out in pieces so a failing write stops early.
    constexpr qsizetype Piece = qsizetype(1) << 24;
    for (qsizetype done = 0; done < bytes.size(); done += Piece) {
        const QByteArrayView piece = bytes.sliced(done, qMin(Piece, bytes.size() - done));
        errno = 0;
        if (file.write(piece.data(), piece.size()) != piece.size()) {
            SetError(error, FileErrors::CannotWrite(fileName, WriteFailureReason(file, errno)));
            file.cancelWriting();
            return false;
        }
    }
    errno = 0;
    if (!file.commit()) {
        SetError(error, FileErrors::CannotWrite(fileName, WriteFailureReason(file, errno)));
        return false;
    }
    return true;
}
