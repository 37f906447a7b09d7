/*
 * Adds paths to the store as a job; the job's completion callback brings the list up to date
 * before it shows any error.
 */
#include "ui/main/add_paths_run.h"

#include "library/song_store.h"
#include "library/store_job.h"
#include "ui/common/error_message_box.h"
#include "ui/common/store_job_runner.h"

#include <QAbstractItemView>
#include <QWidget>

void RefreshToLastRow(SongStore& store, QAbstractItemView& lv) {
    // Refreshed first, so that the scroll aims at the new last row.
    store.RefreshList();
    lv.scrollToBottom();
}

void RunAddPaths(StoreJobRunner& jobs, SongStore& store, QAbstractItemView& lv, QWidget& window, const QStringList& paths,
                 AddedPaths kind) {
    // The callback keeps references, so the store, the list and the window must outlive the job.
    jobs.Run(AddPathsJob(store, paths, kind, [&store, &lv, &window](const QStringList& errors) {
        RefreshToLastRow(store, lv);
        for (const QString& error : errors) ShowFileError(&window, error);
    }));
}
