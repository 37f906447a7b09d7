#include "text/path_names.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace PathNames {

QString FileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(Delimiter) + 1);
}

QString StoredFileName(const QString& storedPath) {
    if (storedPath.contains(u'\\') && !storedPath.contains(Delimiter)) {
        return storedPath.mid(std::max(storedPath.lastIndexOf(u'\\'), storedPath.lastIndexOf(u':')) + 1);
    }
    return FileNameOf(storedPath);
}

QString ExtensionOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || path.indexOf(Delimiter, dot) >= 0) return {};
    return path.mid(dot);
}

QString WithTrailingDelimiter(const QString& folder) {
    return folder.endsWith(Delimiter) ? folder : folder + Delimiter;
}

namespace {

QString MakeAbsoluteIn(const QDir& current, const QString& path) {
    return path.isEmpty() ? path : QDir::cleanPath(current.absoluteFilePath(path));
}

}  // namespace

QString MakeAbsolute(const QString& path) { return MakeAbsoluteIn(QDir::current(), path); }

QStringList MakeAbsolute(const QStringList& paths) {
    // The working directory is looked up once, not once per path.
    const QDir current = QDir::current();
    QStringList absolute;
    absolute.reserve(paths.size());
    for (const QString& path : paths) absolute << MakeAbsoluteIn(current, path);
    return absolute;
}

QString ExecutableFolder() {
    return WithTrailingDelimiter(QCoreApplication::applicationDirPath());
}

}  // namespace PathNames
