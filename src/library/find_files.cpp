#include "library/find_files.h"

#include "text/path_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

QFileInfoList EntriesInNameOrder(const QString& folder) {
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int byCase = QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a.fileName() < b.fileName();
    });
    return entries;
}

// False when `goOn` ended the scan.
bool FindFiles(QStringList& list, const QString& folderPath, const QStringList& extensions, bool recursive,
               const std::function<bool()>& goOn, QSet<QString>& enteredFolders) {
    const QString folder = PathNames::WithTrailingDelimiter(folderPath);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || enteredFolders.contains(canonical)) return true;
    enteredFolders.insert(canonical);

    const QFileInfoList entries = EntriesInNameOrder(folder);
    if (recursive) {
        for (const QFileInfo& entry : entries) {
            if (!entry.isDir()) continue;
            if (goOn && !goOn()) return false;
            if (!FindFiles(list, folder + entry.fileName(), extensions, recursive, goOn, enteredFolders)) return false;
        }
    }
    for (const QString& extension : extensions) {
        for (const QFileInfo& entry : entries) {
            if (!entry.fileName().endsWith(extension, Qt::CaseInsensitive)) continue;
            if (goOn && !goOn()) return false;
            if (!entry.isDir()) list << folder + entry.fileName();
        }
    }
    return true;
}

}  // namespace

void WideFindFiles(QStringList& list, const QString& folder, const QStringList& extensions, bool recursive,
                   const std::function<bool()>& goOn) {
    QSet<QString> enteredFolders;
    FindFiles(list, folder, extensions, recursive, goOn, enteredFolders);
}
