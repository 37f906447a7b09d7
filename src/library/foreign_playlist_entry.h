#pragma once

#include <QString>

#include <vector>

// One entry of another player's playlist: the file it names and what the
// playlist itself says about it, for a file that is not there to be read.
struct ForeignPlaylistEntry {
    QString path;
    QString title;
    QString artist;
    QString album;
    QString track;
    int seconds = -1;  // -1: the playlist gives no length
};

using ForeignPlaylistEntries = std::vector<ForeignPlaylistEntry>;
