/*
 * Sets or removes a program as the default for a MIME type in a list file. Both operations pass a
 * function to ChangeEntry, which finds the type's entry, lets the function turn the old value into
 * the new one, and edits just that line. Errors come back as text, and an empty string means
 * success, including when nothing had to change.
 */
#include "system/mime_defaults.h"

#include "output/save_file.h"
#include "text/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

namespace MimeDefaults {

namespace {

constexpr QByteArrayView DefaultsGroup = "[Default Applications]";

// Lines as bytes, so text the program does not understand is kept as it is.
// `change` gets the entry's value (nothing when the type has none) and
// gives the new value, nothing to drop the entry.
QString ChangeEntry(const QString& listFile, const QString& mimeType,
                    const std::function<std::optional<QByteArray>(std::optional<QByteArray>)>& change) {
    QFile file(listFile);
    QList<QByteArray> lines;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) return FileErrors::CannotOpen(listFile, file.errorString());
        lines = file.readAll().split('\n');
        file.close();
        // The final line break yields an empty last piece. It is dropped because saving adds a
        // line break again; otherwise each save would add a blank line.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    }
    const QByteArray key = mimeType.toUtf8();
    qsizetype group = -1;
    // While this equals the number of lines, the group also counts as still open.
    qsizetype groupEnd = lines.size();
    qsizetype entry = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            // The next header of any name closes the group, so a second defaults group is ignored.
            if (group >= 0 && groupEnd == lines.size()) groupEnd = i;
            if (line == DefaultsGroup && group < 0) group = i;
            continue;
        }
        // Requiring the equals sign after the key keeps audio/mp from matching a line for
        // audio/mpeg. The first matching entry counts.
        if (group >= 0 && groupEnd == lines.size() && entry < 0 && line.startsWith(key) && line.mid(key.size()).trimmed().startsWith('=')) entry = i;
    }
    std::optional<QByteArray> value;
    if (entry >= 0) value = lines[entry].mid(lines[entry].indexOf('=') + 1).trimmed();
    const std::optional<QByteArray> changed = change(value);
    // An unchanged value leaves the file unwritten. It also protects the removal below: if the new
    // value is nothing, the old one existed, so `entry` is a valid index.
    if (changed == value) return {};
    if (!changed) {
        lines.removeAt(entry);
    } else if (entry >= 0) {
        lines[entry] = key + '=' + *changed;
    } else if (group >= 0) {
        lines.insert(groupEnd, key + '=' + *changed);
    } else {
        lines << DefaultsGroup.toByteArray() << key + '=' + *changed;
    }
    // A line just set is neither blank nor this header, so only a removal can get here.
    if (std::all_of(lines.begin(), lines.end(), [](const QByteArray& line) { return line.trimmed().isEmpty() || line.trimmed() == DefaultsGroup; })) {
        // Nothing but an empty defaults group is left.
        if (!file.remove()) return FileErrors::CannotDelete(listFile, file.errorString());
        return {};
    }
    if (!QDir().mkpath(QFileInfo(listFile).absolutePath())) return FileErrors::CannotCreate(listFile, QStringLiteral("Its folder cannot be made."));
    QString error;
    SaveFileAtomically(listFile, lines.join('\n') + '\n', &error);
    return error;
}

}  // namespace

QString SetDefault(const QString& listFile, const QString& mimeType, const QString& desktopId) {
    // The old value is replaced whole, even if it listed several programs.
    return ChangeEntry(listFile, mimeType, [&](std::optional<QByteArray>) { return std::optional(desktopId.toUtf8()); });
}

QString RemoveDefault(const QString& listFile, const QString& mimeType, const QString& desktopId) {
    return ChangeEntry(listFile, mimeType, [&](std::optional<QByteArray> value) -> std::optional<QByteArray> {
        if (!value) return value;
        QList<QByteArray> ids = value->split(';');
        if (ids.removeAll(desktopId.toUtf8()) == 0) return value;
        // Removing a from "a;b;" leaves "b" and an empty piece, which is dropped too, giving "b".
        // If only empty pieces remain, the entry goes.
        ids.removeAll(QByteArray());
        if (ids.isEmpty()) return std::nullopt;
        return ids.join(';');
    });
}

}  // namespace MimeDefaults
