#pragma once

#include "library/playlist_lines.h"

#include <QIODevice>

class SongStore;

// How a playlist's bytes are shared out: pieces of about `chunkBytes`
// decoded and cut into rows by `threads` helper threads (0: one per core, up
// to eight), appended in file order. Small files are read on the calling
// thread alone.
struct PlaylistChunking {
    qsizetype chunkBytes = qsizetype(1) << 20;
    int threads = 0;
};

enum class PlaylistReadResult { Ok, ReadFailed, InvalidUtf7, TooLarge };

// Appends the rows of the playlist `device` holds (encoding detected from its
// first bytes) to store.SongList through AppendSong; the decoded text is
// never held whole. On a failure the list is left as it was; memory that
// runs out is TooLarge.
PlaylistReadResult AppendPlaylistRows(SongStore& store, QIODevice& device, PlaylistLineBreaks breaks,
                                      const PlaylistChunking& chunking = {});
