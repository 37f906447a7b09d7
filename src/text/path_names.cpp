/*
 * Takes paths apart and completes them as plain text, without checking that they exist. Only the
 * working directory and the executable's folder come from outside; the working directory is read
 * as bytes to keep names that are not UTF-8.
 */
#include "text/path_names.h"

#include "text/file_name_bytes.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace PathNames {

QString FileNameOf(const QString& path) {
    // Without a delimiter lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(Delimiter) + 1);
}

QString StoredFileName(const QString& storedPath) {
    // A backslash is an ordinary character in a Linux name, so a single "/" is enough to treat the
    // path as a Linux one.
    if (storedPath.contains(u'\\') && !storedPath.contains(Delimiter)) {
        return storedPath.mid(std::max(storedPath.lastIndexOf(u'\\'), storedPath.lastIndexOf(u':')) + 1);
    }
    return FileNameOf(storedPath);
}

QString ExtensionOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // In "/music.old/track" the last dot belongs to a folder, so there is no extension.
    if (dot < 0 || path.indexOf(Delimiter, dot) >= 0) return {};
    return path.mid(dot);
}

QString WithTrailingDelimiter(const QString& folder) {
    return folder.endsWith(Delimiter) ? folder : folder + Delimiter;
}

namespace {

// With its own bytes: QDir::currentPath() loses a byte that is not UTF-8.
QString WorkingDirectory() {
    // Given no buffer, getcwd allocates one that must be freed here. On failure it gives null,
    // which free accepts.
    char* bytes = ::getcwd(nullptr, 0);
    const QString folder = bytes ? FileNameBytes::Decode(bytes) : QString();
    std::free(bytes);
    return folder;
}

QString MakeAbsoluteIn(const QString& current, const QString& path) {
    // An empty path stays empty instead of turning into the working directory.
    if (path.isEmpty()) return path;
    return QDir::cleanPath(path.startsWith(Delimiter) ? path : WithTrailingDelimiter(current) + path);
}

}  // namespace

QString MakeAbsolute(const QString& path) { return MakeAbsoluteIn(WorkingDirectory(), path); }

QStringList MakeAbsolute(const QStringList& paths) {
    // The working directory is looked up once, not once per path.
    const QString current = WorkingDirectory();
    QStringList absolute;
    absolute.reserve(paths.size());
    for (const QString& path : paths) absolute << MakeAbsoluteIn(current, path);
    return absolute;
}

QString ExecutableFolder() {
    return WithTrailingDelimiter(QCoreApplication::applicationDirPath());
}

}  // namespace PathNames
