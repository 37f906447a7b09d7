#include "library/m3u_reader.h"

#include "library/foreign_entry_path.h"

namespace {

// "#EXTINF:123 tvg-id=x,Artist - Title": the length and the display text;
// the artist is split off by the row's name rule later.
void ReadExtInf(QByteArrayView info, bool codePage, ForeignPlaylistEntry& entry) {
    const qsizetype comma = info.indexOf(',');
    const QByteArrayView lengthPart = (comma < 0 ? info : info.first(comma)).trimmed();
    qsizetype digits = lengthPart.startsWith('-') ? 1 : 0;
    while (digits < lengthPart.size() && lengthPart[digits] >= '0' && lengthPart[digits] <= '9') ++digits;
    bool ok = false;
    const int seconds = lengthPart.first(digits).toInt(&ok);
    entry.seconds = ok && seconds >= 0 ? seconds : -1;
    if (comma >= 0) entry.title = ForeignDisplayText(info.sliced(comma + 1), codePage);
}

}  // namespace

ForeignPlaylistEntries ParseM3u(QByteArrayView bytes, const QString& playlistFolder, bool utf8, int* remoteSkipped) {
    bool codePage = !utf8;
    bytes = SkipByteOrderMark(bytes, codePage);
    ForeignPlaylistEntries entries;
    ForeignPlaylistEntry pending;
    for (const QByteArrayView line : TrimmedLines(bytes)) {
        if (line.isEmpty()) continue;
        if (line.startsWith('#')) {
            if (line.startsWith("#EXTINF:")) ReadExtInf(line.sliced(8), codePage, pending);
            continue;
        }
        pending.path = ForeignEntryPath(line, playlistFolder, codePage);
        if (!pending.path.isEmpty()) entries.push_back(std::move(pending));
        else if (remoteSkipped && IsRemoteEntry(line)) ++*remoteSkipped;
        pending = {};
    }
    return entries;
}
