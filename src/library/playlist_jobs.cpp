#include "library/playlist_jobs.h"

#include "base/background_release.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "output/output_settings.h"

namespace {

struct ReadResult {
    std::shared_ptr<SongStore> rows;
    bool read = false;
    QString error;
};

struct WriteResult {
    bool written = false;
    QString error;
};

}  // namespace

std::unique_ptr<StoreJob> PlaylistReadJob(SongStore& store, const QString& fileName, PlaylistLineBreaks breaks, PlaylistJobDone done) {
    // Made here: a store takes the program's folder and language on creation.
    auto own = std::make_shared<SongStore>();
    return StoreJob::Make(
        JobOnClose::Cancel,
        [&store, own, fileName, breaks](JobProgress& progress) {
            // A playlist emptied just before ("Playlist Laden") is freed
            // first, so the old and the new rows are not held at once.
            WaitForBackgroundReleases();
            ReadResult result;
            result.rows = own;
            result.rows->CopySongListFrom(store);
            result.read = breaks == PlaylistLineBreaks::MenuRule ? ReadPlaylist(*result.rows, fileName, &result.error, &progress)
                                                                 : ReadDroppedPlaylist(*result.rows, fileName, &result.error, &progress);
            return result;
        },
        [&store, done = std::move(done)](ReadResult& result) {
            if (result.read) {
                // The old list stays in the result, freed in the background.
                store.SwapSongList(*result.rows);
                store.FileSources << result.rows->FileSources;
            }
            if (done) done(result.read, result.error);
        });
}

std::unique_ptr<StoreJob> PlaylistWriteJob(SongRows rows, const QString& fileName, const OutputSettings& settings,
                                           PlaylistJobDone done) {
    return StoreJob::Make(
        JobOnClose::Finish,
        [rows, fileName, settings](JobProgress& progress) {
            WriteResult result;
            result.written = WritePlaylist(rows, fileName, settings, &result.error, &progress);
            return result;
        },
        [done = std::move(done)](WriteResult& result) {
            if (done) done(result.written, result.error);
        });
}
