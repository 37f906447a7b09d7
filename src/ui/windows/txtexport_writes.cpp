#include "ui/windows/txtexport_writes.h"

#include "library/song_store.h"
#include "library/store_job.h"
#include "ui/main/store_job_runner.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QThread>

#include <optional>

namespace {

struct WriteResult {
    std::optional<TTextExport> written;
    OutputDocument output;
};

// Made on the worker and moved to `target`, so the edit can take it.
OutputDocument LaidOut(const QString& text, const QFont& font, QThread* target) {
    auto* document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setPlainText(text);
    document->moveToThread(target);
    return OutputDocument(document);
}

}  // namespace

void DeleteLaterDeleter::operator()(QObject* object) const {
    if (object) object->deleteLater();
}

ExportWrites::ExportWrites(const SongStore& store, StoreJobRunner& jobs) : store_(store), jobs_(jobs) {}

void ExportWrites::Write(TTextExport run, const QFont& font, Done done) {
    const unsigned serial = ++*newest_;
    QThread* guiThread = QCoreApplication::instance()->thread();
    jobs_.Run(StoreJob::Make(
        JobOnClose::Cancel,
        [&store = store_, run = std::move(run), font, guiThread, newest = newest_, serial](JobProgress&) mutable {
            WriteResult result;
            if (newest->load() != serial) return result;
            run.Schreiben(store.SongList);
            if (newest->load() != serial) return result;
            result.output = LaidOut(run.Output, font, guiThread);
            result.written = std::move(run);
            return result;
        },
        [done = std::move(done), newest = newest_, serial](WriteResult& result) {
            if (result.output && newest->load() == serial) done(*result.written, std::move(result.output));
        }));
}

void ExportWrites::Drop() { ++*newest_; }
