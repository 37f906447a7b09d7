#pragma once

#include "library/foreign_playlist_entry.h"

#include <QByteArrayView>
#include <QString>

// M3U and extended M3U (#EXTM3U, #EXTINF:seconds,Artist - Title): one entry
// a line, lines ended by CR LF, LF or CR, a UTF-8 byte-order mark skipped,
// other "#" lines and blank lines ignored. `utf8` (a .m3u8) reads the text as
// UTF-8; otherwise a line that is not valid UTF-8 is Windows-1252. Entries are resolved against `playlistFolder`.
// Streams and web addresses are left out; `remoteSkipped` counts them.
ForeignPlaylistEntries ParseM3u(QByteArrayView bytes, const QString& playlistFolder, bool utf8, int* remoteSkipped = nullptr);
