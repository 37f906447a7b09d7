/*
 * Walks a folder tree and collects the paths of matching files into the caller's list. Each level
 * reads its folder to the end and closes it before descending, so no directory handle stays open
 * across the recursion. One scan object carries the set of entered folders and the list of
 * failures through all levels. A false from Scan unwinds the whole recursion, while a folder that
 * could not be listed counts as done.
 */
#include "library/find_files.h"

#include "text/file_name_bytes.h"
#include "text/path_names.h"

#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

struct Entry {
    QString name;
    bool isFolder;
};

// A folder by its device and inode: the same folder by every path to it.
using FolderId = std::pair<dev_t, ino_t>;

// Follows a link, as the entry's kind is what it leads to.
bool IsFolderEntry(DIR* folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    // Some file systems report no type, so an unknown one needs the stat just as a link does.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat status {};
    // A link that leads nowhere fails here and counts as a non-folder, so its name can still be
    // listed.
    return ::fstatat(::dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

class FolderScan {
public:
    FolderScan(QStringList& list, const QStringList& extensions, bool recursive, const std::function<bool()>& goOn)
        : list_(list), extensions_(extensions), recursive_(recursive), goOn_(goOn) {}

    // False when `goOn` ended the scan.
    bool Scan(const QString& folderPath) {
        const QString folder = PathNames::WithTrailingDelimiter(folderPath);
        std::vector<Entry> entries;
        // True, not false: a folder that failed or was entered before must not stop its siblings.
        if (!List(folderPath, folder, entries)) return true;
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const int byCase = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            // "a.mp3" and "A.mp3" tie without case; the exact comparison keeps their order
            // independent of what readdir gives.
            return byCase != 0 ? byCase < 0 : a.name < b.name;
        });
        if (recursive_) {
            for (const Entry& entry : entries) {
                if (!entry.isFolder) continue;
                if (goOn_ && !goOn_()) return false;
                if (!Scan(folder + entry.name)) return false;
            }
        }
        // The extension is the outer loop: "a.wav" and "b.mp3" with .mp3 before .wav give b.mp3,
        // then a.wav.
        for (const QString& extension : extensions_) {
            for (const Entry& entry : entries) {
                if (!entry.name.endsWith(extension, Qt::CaseInsensitive)) continue;
                if (goOn_ && !goOn_()) return false;
                if (!entry.isFolder) list_ << folder + entry.name;
            }
        }
        return true;
    }

    QList<UnlistedFolder> Unlisted() { return std::move(unlisted_); }

private:
    // The entries of a folder not entered before; false when there are none
    // to take (a failure is recorded).
    bool List(const QString& folderPath, const QString& folder, std::vector<Entry>& entries) {
        DIR* listing = ::opendir(FileNameBytes::Encode(folder).constData());
        if (!listing) return Fail(folderPath, errno);
        struct stat status {};
        if (::fstat(::dirfd(listing), &status) != 0) return Fail(folderPath, errno, listing);
        const FolderId id{status.st_dev, status.st_ino};
        // A link back to a parent has the parent's id and ends here, without being recorded as a
        // failure.
        if (entered_.contains(id)) {
            ::closedir(listing);
            return false;
        }
        entered_.insert(id);
        for (;;) {
            // readdir returns null both at the end and on an error, and only errno tells them
            // apart; the stat in IsFolderEntry may have left a value in it.
            errno = 0;
            const dirent* entry = ::readdir(listing);
            if (!entry) break;
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
            entries.push_back({FileNameBytes::Decode(entry->d_name), IsFolderEntry(listing, *entry)});
        }
        if (errno != 0) return Fail(folderPath, errno, listing);
        ::closedir(listing);
        return true;
    }

    // Takes the error as an argument, because closedir may change errno before the text is made.
    bool Fail(const QString& folderPath, int error, DIR* listing = nullptr) {
        if (listing) ::closedir(listing);
        unlisted_.append({folderPath, QString::fromLocal8Bit(std::strerror(error))});
        return false;
    }

    QStringList& list_;
    const QStringList& extensions_;
    const bool recursive_;
    // A reference like the list and the extensions, so the scan must not outlive the caller's
    // arguments.
    const std::function<bool()>& goOn_;
    QSet<FolderId> entered_;
    QList<UnlistedFolder> unlisted_;
};

}  // namespace

QList<UnlistedFolder> WideFindFiles(QStringList& list, const QString& folder, const QStringList& extensions,
                                    bool recursive, const std::function<bool()>& goOn) {
    FolderScan scan(list, extensions, recursive, goOn);
    scan.Scan(folder);
    return scan.Unlisted();
}
