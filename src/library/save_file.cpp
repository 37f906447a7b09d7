/*
 * Saves bytes so that the target is replaced only by the final commit, and builds the messages for
 * file errors. A failure to open, write or commit returns false and fills `error`, which may be
 * null.
 */
#include "library/save_file.h"

#include <QSaveFile>

namespace {

void SetError(QString* error, const QString& message) {
    if (error) *error = message;
}

}  // namespace

namespace FileErrors {

QString CannotCreate(const QString& fileName, const QString& reason) {
    // Both values go in through one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason);
}

QString CannotWrite(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, reason);
}

QString CannotOpen(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
}

QString CannotRead(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, reason);
}

}  // namespace FileErrors

bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, FileErrors::CannotCreate(fileName, file.errorString()));
        return false;
    }
    // Large texts go out in pieces so a failing write stops early.
    constexpr qsizetype Piece = qsizetype(1) << 24;
    // 40 MiB goes out as 16, 16 and 8. With no bytes the loop is skipped and an empty file is
    // committed.
    for (qsizetype done = 0; done < bytes.size(); done += Piece) {
        const QByteArrayView piece = bytes.sliced(done, qMin(Piece, bytes.size() - done));
        // A short write counts as a failure too.
        if (file.write(piece.data(), piece.size()) != piece.size()) {
            SetError(error, FileErrors::CannotWrite(fileName, file.errorString()));
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        SetError(error, FileErrors::CannotWrite(fileName, file.errorString()));
        return false;
    }
    return true;
}
