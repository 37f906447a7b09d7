#include "library/add_paths_job.h"

#include "library/folder_audio_files.h"
#include "library/foreign_playlist.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "text/file_status.h"
#include "text/path_names.h"

#include <algorithm>
#include <vector>

namespace {

enum class StepKind { File, FolderFile, Playlist, ForeignPlaylist };

struct Step {
    StepKind kind;
    QString path;
};

// The new rows, or (`wholeList`) the whole new SongList with them.
struct AddResult {
    std::shared_ptr<SongStore> rows;
    bool wholeList = false;
    QStringList errors;
    std::vector<std::pair<QString, int>> remoteSkipped;  // each playlist that left web addresses out, and how many
};

bool IsPlaylistStep(const Step& step) { return step.kind == StepKind::Playlist || step.kind == StepKind::ForeignPlaylist; }

// Another player's playlist is read for its entries wherever a file comes from.
Step FileStep(const QString& path) {
    return {IsForeignPlaylist(path) && FileStatus::IsFile(path) ? StepKind::ForeignPlaylist : StepKind::File, path};
}

// The files and playlists the dropped paths stand for, a folder as its
// audio files, in order; the scan ends when `goOn` says no.
std::vector<Step> DroppedSteps(const QStringList& paths, TagFormats formats, const std::function<bool()>& goOn) {
    std::vector<Step> steps;
    for (const QString& path : paths) {
        if (!goOn()) break;
        if (FileStatus::IsFolder(path) || !FileStatus::Exists(path)) {
            for (const QString& file : FolderAudioFiles(path, formats, goOn)) steps.push_back({StepKind::FolderFile, file});
        } else if (PathNames::ExtensionOf(path).toLower() == u".qbl") {
            steps.push_back({StepKind::Playlist, path});
        } else {
            steps.push_back(FileStep(path));
        }
    }
    return steps;
}

std::vector<Step> FileSteps(const QStringList& paths) {
    std::vector<Step> steps;
    steps.reserve(paths.size());
    for (const QString& path : paths) steps.push_back(FileStep(path));
    return steps;
}

// Each step in turn into `rows`, until a cancel; one step is one unit of
// progress, but a lone playlist counts its bytes instead and stops mid-way
// on a cancel.
void AddSteps(SongStore& rows, const std::vector<Step>& steps, bool relativ, JobProgress& progress, AddResult& result) {
    const bool lonePlaylist = steps.size() == 1 && IsPlaylistStep(steps.front());
    if (!lonePlaylist) progress.SetTotal(static_cast<int64_t>(steps.size()));
    for (const Step& step : steps) {
        if (progress.CancelRequested()) break;
        switch (step.kind) {
        case StepKind::File: rows.AddFile(step.path, false); break;
        case StepKind::FolderFile:
            if (FileStatus::IsFile(step.path)) rows.AddFile(step.path, relativ);
            break;
        case StepKind::Playlist: {
            QString error;
            if (!ReadDroppedPlaylist(rows, step.path, &error, lonePlaylist ? &progress : nullptr)) result.errors << error;
            break;
        }
        case StepKind::ForeignPlaylist: {
            QString error;
            int remoteSkipped = 0;
            if (!AddForeignPlaylist(rows, step.path, &error, &remoteSkipped, lonePlaylist ? &progress : nullptr)) result.errors << error;
            if (remoteSkipped > 0) result.remoteSkipped.emplace_back(step.path, remoteSkipped);
            break;
        }
        }
        if (!lonePlaylist) progress.Advance(1);
    }
}

}  // namespace

std::unique_ptr<StoreJob> AddPathsJob(SongStore& store, const QStringList& paths, AddedPaths kind, AddPathsDone done) {
    // Made here: a store takes the program's folder and language on creation.
    auto added = std::make_shared<SongStore>();
    auto whole = std::make_shared<SongStore>();
    for (SongStore* rows : {added.get(), whole.get()}) rows->SetProgramFolder(store.ProgramFolder());
    const bool relativ = store.FolderOptions.relativ;
    const TagFormats formats = store.Formats;
    for (SongStore* rows : {added.get(), whole.get()}) rows->Formats = formats;
    return StoreJob::Make(
        JobOnClose::Cancel,
        [&store, added, whole, paths, kind, relativ, formats](JobProgress& progress) {
            AddResult result;
            const std::vector<Step> steps =
                kind == AddedPaths::Files ? FileSteps(paths) : DroppedSteps(paths, formats, [&progress] { return !progress.CancelRequested(); });
            // A playlist may bring a million rows: everything goes into a
            // copy of SongList, swapped in at once.
            result.wholeList = std::any_of(steps.begin(), steps.end(), IsPlaylistStep);
            if (result.wholeList) whole->CopySongListFrom(store);
            AddSteps(result.wholeList ? *whole : *added, steps, relativ, progress, result);
            // Files take a tag read each, so few enough come to be appended
            // on the GUI thread; unless SongList had to grow there, a move
            // of every row: then the grown list is made here.
            if (!result.wholeList && store.SongList.size() + added->SongList.size() > store.SongList.capacity()) {
                whole->CopySongListFrom(store);
                for (TWideSong& song : added->SongList) whole->AppendSong(std::move(song));
                result.wholeList = true;
            }
            result.rows = result.wholeList ? whole : added;
            return result;
        },
        [&store, done = std::move(done)](AddResult& result) {
            // What is left in the result (the old list, or the rows moved
            // out) is freed in the background.
            if (result.wholeList) {
                store.SwapSongList(*result.rows);
            } else {
                for (TWideSong& song : result.rows->SongList) store.AppendSong(std::move(song));
            }
            store.FileSources << result.rows->FileSources;
            for (const auto& [playlist, count] : result.remoteSkipped) store.AppendLogLine(RemoteEntriesSkippedText(playlist, count));
            if (done) done(result.errors);
        });
}
