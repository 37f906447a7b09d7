#pragma once

#include <QString>
#include <QStringList>

// Path rules of the program on Linux: "/" delimits, the file name is the text
// after the last "/", the extension runs from the last dot of the file name.
namespace PathNames {

inline constexpr QChar Delimiter = u'/';

QString FileNameOf(const QString& path);
// The file name of a path as a row stores it: a path written on Windows
// (with "\" and no "/") ends its folder at the last "\" or ":".
QString StoredFileName(const QString& storedPath);
// From the last dot to the end, dot included; empty when no dot follows the
// last delimiter.
QString ExtensionOf(const QString& path);
QString WithTrailingDelimiter(const QString& folder);
// Absolute against the working directory, cleaned of "." and "..".
QString MakeAbsolute(const QString& path);
QStringList MakeAbsolute(const QStringList& paths);
// The folder of the running executable with a trailing delimiter.
QString ExecutableFolder();

}  // namespace PathNames
