#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SongStore;
class StoreJob;

// How AddPathsJob takes its paths.
enum class AddedPaths {
    // Every path through AddFile, relative = false: the files chosen in the
    // open dialog, or pasted.
    Files,
    // As dropped on the list: a folder, or a name whose attributes cannot be
    // read, as AddFolder adds it (FolderOptions.relativ); a name ending in
    // ".qbl" in any case through ReadDroppedPlaylist; any other through
    // AddFile, relative = false.
    // With either, another player's playlist (library/foreign_playlist.h)
    // adds its entries.
    Dropped,
};

// What `done` hears on the GUI thread when the job was not cancelled: the
// message of each playlist that could not be read, in order.
using AddPathsDone = std::function<void(const QStringList& errors)>;

// Appends `paths`, in their order, to the store's SongList as a store job
// (library/store_job.h): the tags are read, the folders scanned and the
// playlists read on a worker thread, into a store of its own (with a
// playlist among them, one that starts as a copy of SongList); the apply
// step appends the new rows (or swaps the copy in) and the folders of the
// playlists read to FileSources, then calls `done`. Nothing is refreshed:
// that is `done`'s part. Progress counts the files and playlists, once the
// dropped folders are scanned (one playlist alone: its bytes). A cancel
// stops before the next file and leaves the store as it was.
std::unique_ptr<StoreJob> AddPathsJob(SongStore& store, const QStringList& paths, AddedPaths kind, AddPathsDone done);
