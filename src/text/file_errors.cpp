/*
 * Builds the English messages for failed file operations by putting the quoted file name and the
 * reason into a fixed sentence. TooLarge supplies its own reason and goes through CannotRead.
 */
#include "text/file_errors.h"

namespace FileErrors {

QString CannotCreate(const QString& fileName, const QString& reason) {
    // Both values go into one arg call, here and below: chained calls would replace a "%2" inside
    // the file name with the reason.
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

QString CannotDelete(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot delete file \"%1\". %2").arg(fileName, reason);
}

QString TooLarge(const QString& fileName) {
    return CannotRead(fileName, QStringLiteral("Too large to be held in memory"));
}

}  // namespace FileErrors
