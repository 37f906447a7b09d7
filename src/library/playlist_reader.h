#pragma once

#include "library/playlist_lines.h"

#include <QIODevice>

class SongStore;

// A playlist's bytes are shared out in parts of about this size, decoded and
// cut into rows by as many helper threads as ParallelParts gives for the
// file's size (eight at most), and appended in file order. A file of fewer
// than two parts is read on the calling thread alone.
constexpr qsizetype PlaylistPartBytes = qsizetype(1) << 20;

enum class PlaylistReadResult { Ok, ReadFailed, InvalidUtf7, TooLarge };

// Appends the rows of the playlist `device` holds (encoding detected from its
// first bytes) to store.SongList through AppendSong; the decoded text is
// never held whole. On a failure the list is left as it was; memory that
// runs out is TooLarge.
PlaylistReadResult AppendPlaylistRows(SongStore& store, QIODevice& device, PlaylistLineBreaks breaks,
                                      qsizetype partBytes = PlaylistPartBytes);
