#include "text/file_errors.h"

namespace FileErrors {

QString CannotCreate(const QString& fileName, const QString& reason) {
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
