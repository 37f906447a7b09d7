#pragma once

#include "library/foreign_playlist_entry.h"

#include <QByteArrayView>
#include <QString>

// PLS: [playlist] with FileN, TitleN and LengthN (seconds, -1 unknown), keys
// in any letter case. NumberOfEntries is not trusted: every FileN present
// is an entry, in the order of N. Streams and web addresses are left out;
// `remoteSkipped` counts them.
ForeignPlaylistEntries ParsePls(QByteArrayView bytes, const QString& playlistFolder, int* remoteSkipped = nullptr);
