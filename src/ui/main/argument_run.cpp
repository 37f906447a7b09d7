/*
 * Works through a list of arguments one after the other without blocking the window. A shared
 * state object is handed from callback to callback: files and folders are added at once in the
 * loop, while a playlist leaves the loop and the walk resumes when the job runner is idle again.
 * Errors gather in the shared state and are shown after the last argument, so no message box
 * interrupts the adding.
 */
#include "ui/main/argument_run.h"

#include "library/add_paths_job.h"
#include "library/foreign_playlist.h"
#include "library/playlist_jobs.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "text/file_status.h"
#include "ui/common/error_message_box.h"
#include "ui/common/first_paint.h"
#include "ui/common/store_job_runner.h"

#include <QWidget>

namespace {

// Owned jointly by the pending callbacks and gone with the last of them. The references are not
// owned and must outlive those callbacks.
struct ArgumentRun {
    StoreJobRunner& jobs;
    FirstPaint& painted;
    SongStore& store;
    QWidget& window;
    QStringList arguments;
    QStringList errors;
};

// The runner, and with it every step still to come, ends with the window.
void AddFrom(std::shared_ptr<ArgumentRun> run, qsizetype next) {
    // For a song, a playlist and a song, the first call adds index 0, queues index 1 and returns;
    // AddFrom(run, 2) later adds the last one and shows the errors.
    for (; next < run->arguments.size(); ++next) {
        const QString& argument = run->arguments[next];
        if (IsForeignPlaylist(argument) && FileStatus::IsFile(argument)) {
            // The hold is a member of this callback, so it spans the wait for the first paint.
            run->painted.Then([run, next, held = run->jobs.Hold()] {
                run->jobs.Run(AddPathsJob(run->store, {run->arguments[next]}, AddedPaths::Files,
                                          [run, next](const QStringList& errors) {
                                              run->errors << errors;
                                              run->store.RefreshList();
                                              run->jobs.WhenIdle([run, next] { AddFrom(run, next + 1); });
                                          }));
            });
            return;
        }
        if (!SongStore::IsPlaylistArgument(argument)) {
            run->store.AddFileOrFolderArgument(argument);
            run->store.RefreshList();
            continue;
        }
        run->painted.Then([run, next, held = run->jobs.Hold()] {
            run->jobs.Run(PlaylistReadJob(run->store, run->arguments[next], PlaylistLineBreaks::MenuRule,
                                          [run, next](bool read, const QString& error) {
                                              if (!read) run->errors << error;
                                              run->store.RefreshList();
                                              // Index and state are copied into the callback,
                                              // since this call of AddFrom has long returned by
                                              // then.
                                              run->jobs.WhenIdle([run, next] { AddFrom(run, next + 1); });
                                          }));
        });
        return;
    }
    for (const QString& error : run->errors) ShowFileError(&run->window, error);
}

}  // namespace

void AddArgumentsInTurn(StoreJobRunner& jobs, FirstPaint& painted, SongStore& store, QWidget& window, const QStringList& arguments) {
    AddFrom(std::make_shared<ArgumentRun>(ArgumentRun{jobs, painted, store, window, arguments, {}}), 0);
}
