#include "library/pls_reader.h"

#include "library/foreign_entry_path.h"

#include <map>
#include <set>

namespace {

// "File12" -> 12 with `prefix` "file"; -1 when the key is not of that form.
long long NumberAfter(QByteArrayView key, QByteArrayView prefix) {
    if (key.size() <= prefix.size() || key.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0) return -1;
    bool ok = false;
    const long long number = key.sliced(prefix.size()).toLongLong(&ok);
    return ok && number >= 0 ? number : -1;
}

}  // namespace

ForeignPlaylistEntries ParsePls(QByteArrayView bytes, const QString& playlistFolder, int* remoteSkipped) {
    bool codePage = true;
    bytes = SkipByteOrderMark(bytes, codePage);
    std::map<long long, ForeignPlaylistEntry> byNumber;
    std::set<long long> remote;  // the numbers whose file is a web address
    bool inPlaylist = false;
    for (const QByteArrayView line : TrimmedLines(bytes)) {
        if (line.startsWith('[')) {
            inPlaylist = line.compare("[playlist]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inPlaylist || equals <= 0) continue;
        const QByteArrayView key = line.first(equals).trimmed();
        const QByteArrayView value = line.sliced(equals + 1).trimmed();
        if (const long long n = NumberAfter(key, "file"); n >= 0) {
            byNumber[n].path = ForeignEntryPath(value, playlistFolder, codePage);
            if (IsRemoteEntry(value)) remote.insert(n);
        } else if (const long long n = NumberAfter(key, "title"); n >= 0) {
            byNumber[n].title = ForeignDisplayText(value, codePage);
        } else if (const long long n = NumberAfter(key, "length"); n >= 0) {
            bool ok = false;
            const int seconds = value.toInt(&ok);
            byNumber[n].seconds = ok && seconds >= 0 ? seconds : -1;
        }
    }
    ForeignPlaylistEntries entries;
    for (auto& [number, entry] : byNumber) {
        if (!entry.path.isEmpty()) entries.push_back(std::move(entry));
        else if (remoteSkipped && remote.contains(number)) ++*remoteSkipped;
    }
    return entries;
}
