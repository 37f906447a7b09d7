#pragma once

#include "library/foreign_playlist_entry.h"

#include <QString>

#include <optional>

class JobProgress;
class SongStore;

// Playlists of other players, by extension in any letter case: .m3u, .m3u8,
// .pls, .xspf.
bool IsForeignPlaylist(const QString& fileName);

// The entries of such a playlist, read from a regular file; nullopt with
// `error` naming the file and the reason. Streams and web addresses are no
// files to play: they are left out, and `remoteSkipped` counts them.
std::optional<ForeignPlaylistEntries> ReadForeignPlaylist(const QString& fileName, QString* error, int* remoteSkipped = nullptr);

// What the user is told of the `count` web addresses left out of
// `fileName`, in the current language.
QString RemoteEntriesSkippedText(const QString& fileName, int count);

// Appends the row of one entry: an existing file through AddFile, so its
// tags are read; a missing one from the playlist's own title, artist and
// length where it has them.
void AddForeignPlaylistEntry(SongStore& store, const ForeignPlaylistEntry& entry);
// Appends a row for each entry. With `progress`, each entry is one unit,
// and a cancel stops before the next. Each entry is freed once its row is
// made, so the entries of a million lines and their rows are not held at once.
void AddForeignPlaylistEntries(SongStore& store, ForeignPlaylistEntries entries, JobProgress* progress = nullptr);
// Reads the playlist as ReadForeignPlaylist does and appends a row for each
// entry, as AddForeignPlaylistEntries does. An M3U is read in pieces and
// each entry's row made as soon as its line is read, so that neither the
// file's bytes nor its entries are held beside the rows (a million-line
// import would hold about twice its rows). False with `error` when the
// file cannot be read; rows made before a read error stay.
bool AddForeignPlaylist(SongStore& store, const QString& fileName, QString* error, int* remoteSkipped = nullptr,
                        JobProgress* progress = nullptr);
