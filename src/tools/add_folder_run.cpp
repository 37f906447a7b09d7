#include "tools/add_folder_run.h"

#include "base/worker_pool.h"
#include "library/find_files.h"
#include "library/song_store.h"
#include "library/sort_by_key.h"
#include "text/file_status.h"
#include "text/wide_text.h"

#include <QSet>

#include <chrono>
#include <future>

namespace {

QSet<QString> PathsOf(const TWideSongArray& songs) {
    QSet<QString> paths;
    paths.reserve(static_cast<qsizetype>(songs.size()));
    for (const TWideSong& song : songs) paths.insert(song[path]);
    return paths;
}

}  // namespace

namespace {

// The "read" counter is shown after every seventh file.
constexpr int ReadStep = 7;

}  // namespace

TAddFolderRun::TAddFolderRun(SongStore& store, ProgressCallback progress)
    : store_(store), progress_(std::move(progress)) {}

TAddFolderProgress TAddFolderRun::Run(const TAddFolderSettings& settings) {
    counters_ = {};
    unlisted_.clear();
    if (progress_) progress_(counters_);
    store_.SetBusy(true);

    // The playlist's paths are gathered on a worker while the folder is
    // scanned: on the GUI thread they held the window 92-152 ms over a
    // million rows (window_actions_bench "add folder, only new", now 25-27
    // ms). SongList does not change meanwhile: the window is disabled.
    std::future<QSet<QString>> inPlaylist;
    if (settings.onlyNew && !store_.SongList.empty()) {
        inPlaylist = StartOnWorker([&songs = store_.SongList] { return PathsOf(songs); });
    }
    const QStringList found = Scan(settings);
    counters_.found = static_cast<int>(found.size());
    counters_.maximum = counters_.found;
    if (progress_) progress_(counters_);

    if (inPlaylist.valid()) {
        // The window keeps answering while the worker ends.
        while (inPlaylist.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
            if (progress_) progress_(counters_);
        }
        AddOnlyNew(found, inPlaylist.get());
    } else {
        AddAll(found);
    }
    if (!store_.FolderOptions.cancelled) counters_.read = static_cast<int>(found.size());
    counters_.position = counters_.maximum;

    store_.SetBusy(false);
    store_.RefreshList();
    store_.FolderOptions.cancelled = false;
    if (progress_) progress_(counters_);
    return counters_;
}

QStringList TAddFolderRun::Scan(const TAddFolderSettings& settings) {
    QStringList found;
    const QStringList extensions = ScanExtensions(settings.types, store_.Formats);
    // A location naming a list file (".txt") is not scanned, and without a
    // type there is nothing to look for.
    if (settings.location.contains(u".txt") || extensions.isEmpty()) return found;
    unlisted_ = WideFindFiles(found, settings.location, extensions, settings.subfolders, [&] {
        counters_.found = static_cast<int>(found.size());
        if (progress_) progress_(counters_);
        return !store_.FolderOptions.cancelled;
    });
    return found;
}

void TAddFolderRun::AddAll(const QStringList& found) {
    for (int handled = 0; handled < found.size(); ++handled) {
        if (store_.FolderOptions.cancelled) break;
        AddIfFile(found[handled]);
        // After the 1st, 8th, 15th ... file.
        if (handled % ReadStep == 0) ShowRead(handled + 1);
    }
}

void TAddFolderRun::AddOnlyNew(QStringList found, const QSet<QString>& inPlaylist) {
    SortByKey(found);
    // Rows added with `relativ` hold paths relative to the program folder.
    const bool relative = store_.FolderOptions.relativ;
    for (int handled = 0; handled < found.size(); ++handled) {
        if (store_.FolderOptions.cancelled) break;
        const QString& file = found[handled];
        const QString comparisonForm = relative ? WideReplaceAll(file, store_.ProgramFolder(), QString()) : file;
        if (!inPlaylist.contains(comparisonForm)) AddIfFile(file);
        // After the 7th, 14th ... file.
        if ((handled + 1) % ReadStep == 0) ShowRead(handled + 1);
    }
}

void TAddFolderRun::AddIfFile(const QString& path) {
    // A file that has gone since the scan still counts as read.
    if (!FileStatus::IsFile(path)) return;
    store_.AddFile(path, store_.FolderOptions.relativ);
    ++counters_.added;
}

// `read` and `position` move together; Run has set `maximum` to the number of files found, so
// position against maximum is the share done.
void TAddFolderRun::ShowRead(int handled) {
    counters_.read = handled;
    counters_.position = handled;
    if (progress_) progress_(counters_);
}
