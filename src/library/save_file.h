#pragma once

#include <QByteArrayView>
#include <QString>

// Messages for files that cannot be read or written: the file's name and the
// system's reason.
namespace FileErrors {

QString CannotCreate(const QString& fileName, const QString& reason);
QString CannotWrite(const QString& fileName, const QString& reason);
QString CannotOpen(const QString& fileName, const QString& reason);
QString CannotRead(const QString& fileName, const QString& reason);

}  // namespace FileErrors

// Writes `bytes` to a temporary file beside `fileName` and renames it over
// the target, so a failed write leaves the old file as it was.
bool SaveFileAtomically(const QString& fileName, QByteArrayView bytes, QString* error);
