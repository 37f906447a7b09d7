#pragma once

#include "library/playlist_lines.h"
#include "library/song.h"
#include "library/song_rows.h"

#include <QString>

#include <functional>
#include <memory>

class OutputSettings;
class SongStore;
class StoreJob;

// Reading and writing playlists as store jobs (library/store_job.h), so a
// million rows neither freeze the window nor leave a half-filled store.

// What `done` hears, on the GUI thread, when a job was not cancelled: false
// with the message naming the file when it could not be read or written.
using PlaylistJobDone = std::function<void(bool succeeded, const QString& error)>;

// ReadPlaylist (or, with the dropped rule, ReadDroppedPlaylist) on a worker
// thread, into a store of its own that starts as a copy of store's SongList.
// The apply step swaps that list in and appends the playlist's folder to
// FileSources, so the store ends as ReadPlaylist would leave it; then
// `done`. Progress counts bytes; a cancel (closing the window) stops the
// read and leaves the store as it was.
std::unique_ptr<StoreJob> PlaylistReadJob(SongStore& store, const QString& fileName, PlaylistLineBreaks breaks, PlaylistJobDone done);

// WritePlaylist on a worker thread, with a copy of the settings; the rows
// must stay unchanged until the job is applied. Progress counts rows. It is
// not cancelled: closing the window waits for it, so no file is cut short.
std::unique_ptr<StoreJob> PlaylistWriteJob(SongRows rows, const QString& fileName, const OutputSettings& settings,
                                           PlaylistJobDone done);
