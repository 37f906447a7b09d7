#pragma once

#include <QString>

// Messages for files that cannot be read or written: the file's name and the
// system's reason.
namespace FileErrors {

QString CannotCreate(const QString& fileName, const QString& reason);
QString CannotWrite(const QString& fileName, const QString& reason);
QString CannotOpen(const QString& fileName, const QString& reason);
QString CannotRead(const QString& fileName, const QString& reason);
QString CannotDelete(const QString& fileName, const QString& reason);
// The file is larger than the program can hold in memory.
QString TooLarge(const QString& fileName);

}  // namespace FileErrors
