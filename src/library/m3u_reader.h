#pragma once

#include "library/foreign_playlist_entry.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// M3U and extended M3U (#EXTM3U, #EXTINF:seconds,Artist - Title): one entry
// a line, lines ended by CR LF, LF or CR, a UTF-8 byte-order mark skipped,
// other "#" lines and blank lines ignored. `utf8` (a .m3u8) reads the text as
// UTF-8; otherwise a line that is not valid UTF-8 is Windows-1252. Entries are resolved against `playlistFolder`.
// Streams and web addresses are left out; `remoteSkipped` counts them.
// The reader takes the lines one by one (TrimmedLineStream) and hands each
// entry on as soon as its line is read.
class M3uReader {
public:
    using Entry = std::function<void(ForeignPlaylistEntry&& entry)>;

    M3uReader(QString playlistFolder, bool utf8, Entry entry, int* remoteSkipped = nullptr);

    // The next trimmed line.
    void Line(QByteArrayView line);
    // Whether a trimmed line names an entry, a file or a web address.
    static bool IsEntryLine(QByteArrayView line) { return !line.isEmpty() && !line.startsWith('#'); }

private:
    QString playlistFolder_;
    bool codePage_;
    Entry entry_;
    int* remoteSkipped_;
    bool first_ = true;
    ForeignPlaylistEntry pending_;  // what #EXTINF said of the next entry
};

// The entries of a whole M3U text.
ForeignPlaylistEntries ParseM3u(QByteArrayView bytes, const QString& playlistFolder, bool utf8, int* remoteSkipped = nullptr);
