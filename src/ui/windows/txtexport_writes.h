#pragma once

#include "tools/text_export.h"

#include <atomic>
#include <functional>
#include <memory>

class SongStore;
class StoreJobRunner;

// The export window's writes, away from the GUI thread. A write over 100,000
// rows takes longer than a keystroke, and Auto Update writes on every
// keystroke. So each write is a store job (library/store_job.h; no store
// change runs beside it) that builds the lines on the worker. Only the
// newest write is shown: one that a newer write has made stale does nothing
// if it has not begun, and is dropped if it has.
class ExportWrites {
public:
    using Done = std::function<void(TTextExport& written)>;

    ExportWrites(const SongStore& store, StoreJobRunner& jobs);

    // `run` is the export as the write begins: its settings, its template
    // history and, for an HTML table added below, the output it is added to.
    // `done` gets it after the write, on the GUI thread, unless a newer
    // write or Drop came meanwhile.
    void Write(TTextExport run, Done done);
    // The writes asked for so far are not shown.
    void Drop();

private:
    const SongStore& store_;
    StoreJobRunner& jobs_;
    std::shared_ptr<std::atomic<unsigned>> newest_ = std::make_shared<std::atomic<unsigned>>(0);
};
