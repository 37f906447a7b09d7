#pragma once

#include <QString>
#include <QStringList>

// The lines playback writes to the error log, German when the language is
// "de" and English otherwise. path is the stored path, as handed to play.
namespace ErrorLogLines {

QStringList MissingFile(const QString& path);
QStringList FailedWithMessage(const QString& path, const QString& message);
QStringList FailedWithoutMessage(const QString& path);
// Written after a block when the 15th song in a row has failed.
QString Abort();

}  // namespace ErrorLogLines
