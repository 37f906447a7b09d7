#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Files in the freedesktop desktop-entry format: [Group] lines followed by
// Key=Value lines, UTF-8.
namespace DesktopEntry {

// The command that opens files with the program: its path in double quotes
// (with the escapes of the Exec key), or a plain name of letters, digits and
// "._-" as it is, then the field code of the files, %F.
// Nothing when the path is not text a desktop file can hold (a name that is
// not UTF-8).
std::optional<QString> ExecValue(const QString& programPath);

// A value as a desktop file holds it (\\, \n, \t, \r, a leading blank as \s).
QString EscapedValue(const QString& value);

struct Group {
    QString name;
    QList<std::pair<QString, QString>> entries;  // values unescaped
};
// The file's text, values escaped (EscapedValue).
QByteArray Write(const QList<Group>& groups);
// The unescaped value of `key` in `group`; nothing when either is missing.
std::optional<QString> Value(QByteArrayView text, const QString& group, const QString& key);

}  // namespace DesktopEntry
