#pragma once

#include "tools/text_export.h"

#include <QFont>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QTextDocument;
class SongStore;
class StoreJobRunner;

// Deletes on the thread the object belongs to, from whichever thread lets it go.
struct DeleteLaterDeleter {
    void operator()(QObject* object) const;
};
// The output box's text, laid out for a plain text edit.
using OutputDocument = std::unique_ptr<QTextDocument, DeleteLaterDeleter>;

// The export window's writes, away from the GUI thread. A write over 100,000
// rows, and setting its text into the output box, each take longer than a
// keystroke, and Auto Update writes on every keystroke. So each write is a
// store job (library/store_job.h; no store change runs beside it) that
// builds the lines and lays out the box's text document on the worker; the
// GUI thread only swaps the document in. Only the newest write is shown: one
// that a newer write has made stale does nothing if it has not begun, and
// is dropped if it has.
class ExportWrites {
public:
    using Done = std::function<void(TTextExport& written, OutputDocument output)>;

    ExportWrites(const SongStore& store, StoreJobRunner& jobs);

    // `run` is the export as the write begins: its settings, its template
    // history and, for an HTML table added below, the output it is added to.
    // `done` gets it after the write, with the document of its output in
    // `font`, on the GUI thread, unless a newer write or Drop came meanwhile.
    void Write(TTextExport run, const QFont& font, Done done);
    // The writes asked for so far are not shown.
    void Drop();

private:
    const SongStore& store_;
    StoreJobRunner& jobs_;
    std::shared_ptr<std::atomic<unsigned>> newest_ = std::make_shared<std::atomic<unsigned>>(0);
};
