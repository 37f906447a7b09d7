/*
 * Gives each write a serial from a counter shared with its job, and passes the result on only
 * while that serial is still the newest.
 */
#include "ui/windows/txtexport_writes.h"

#include "library/song_store.h"
#include "library/store_job.h"
#include "ui/common/store_job_runner.h"

#include <optional>

ExportWrites::ExportWrites(const SongStore& store, StoreJobRunner& jobs) : store_(store), jobs_(jobs) {}

void ExportWrites::Write(TTextExport run, Done done) {
    const unsigned serial = ++*newest_;
    jobs_.Run(StoreJob::Make(
        JobOnClose::Cancel,
        [&store = store_, run = std::move(run), newest = newest_, serial](JobProgress&) mutable {
            // Stays empty when the write is stale, so the step on the GUI thread has nothing to
            // show.
            std::optional<TTextExport> written;
            if (newest->load() != serial) return written;
            run.Schreiben(store.SongList);
            if (newest->load() == serial) written = std::move(run);
            return written;
        },
        [done = std::move(done), newest = newest_, serial](std::optional<TTextExport>& written) {
            // Asked once more here, because a newer Write or a Drop may come after the worker's
            // last check.
            if (written && newest->load() == serial) done(*written);
        }));
}

void ExportWrites::Drop() { ++*newest_; }
