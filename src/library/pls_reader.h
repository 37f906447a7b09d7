#pragma once

#include "library/foreign_playlist_entry.h"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <set>

// PLS: [playlist] with FileN, TitleN and LengthN (seconds, -1 unknown), keys
// in any letter case. NumberOfEntries is not trusted: every FileN present
// is an entry, in the order of N. Streams and web addresses are left out;
// `remoteSkipped` counts them. The reader takes the lines one by one
// (TrimmedLineStream); the entries, which may come in any order, are kept
// until the end.
class PlsReader {
public:
    explicit PlsReader(QString playlistFolder) : playlistFolder_(std::move(playlistFolder)) {}

    // The next trimmed line.
    void Line(QByteArrayView line);
    // The entries once every line is read.
    ForeignPlaylistEntries Entries(int* remoteSkipped = nullptr);

private:
    QString playlistFolder_;
    bool codePage_ = true;
    bool first_ = true;
    bool inPlaylist_ = false;
    std::map<long long, ForeignPlaylistEntry> byNumber_;
    std::set<long long> remote_;  // the numbers whose file is a web address
};

// The entries of a whole PLS text.
ForeignPlaylistEntries ParsePls(QByteArrayView bytes, const QString& playlistFolder, int* remoteSkipped = nullptr);
