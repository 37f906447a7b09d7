#include "ui/main/list_care.h"

#include "library/song_store.h"
#include "library/stale_rows.h"
#include "library/store_job.h"
#include "text/language.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/list_undo.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

QString CheckingText() {
    return Language::IsGerman() ? QStringLiteral("Dateien werden geprüft... (Esc: Abbrechen)") : QStringLiteral("Checking files... (Esc: Cancel)");
}

// One entry is named in the singular.
QString RemovedText(size_t rows) {
    if (Language::IsGerman()) return (rows == 1 ? QStringLiteral("%1 Eintrag entfernt") : QStringLiteral("%1 Einträge entfernt")).arg(rows);
    return (rows == 1 ? QStringLiteral("%1 Entry Removed") : QStringLiteral("%1 Entries Removed")).arg(rows);
}

// Removes the rows the work found, as a deletion would, keeping CurrentIndex
// on its song, and says how many went.
void RemoveFound(SongStore& store, ListUndo& undo, const RowRanges& found) {
    const SongRows shown = store.ShownList();
    const size_t before = shown.size();
    int current = store.CurrentIndex;
    for (const RowRange& range : found) {
        if (range.first < store.CurrentIndex) current -= std::min(range.last + 1, store.CurrentIndex) - range.first;
    }
    if (!found.empty()) {
        undo.Delete(found);
        store.CurrentIndex = std::max(0, current);
    }
    store.SetStatusText(RemovedText(before - store.ShownList().size()));
}

}  // namespace

ListCare::ListCare(SongStore& store, StoreJobRunner& jobs, ListUndo& undo, QMenu& mp0, QWidget& window)
    : QObject(&window), store_(store), jobs_(jobs), undo_(undo) {
    mp_tote = AddMenuItem(mp0, "mp_tote");
    mp_doppelte = AddMenuItem(mp0, "mp_doppelte");
    jobs_.Guard(*mp_tote);
    jobs_.Guard(*mp_doppelte);
    connect(mp_tote, &QAction::triggered, this, &ListCare::mp_toteClick);
    connect(mp_doppelte, &QAction::triggered, this, &ListCare::mp_doppelteClick);
}

void ListCare::sprache(bool german) {
    mp_tote->setText(LanguageText(german, "Tote Einträge entfernen", "Remove Dead Entries"));
    mp_doppelte->setText(LanguageText(german, "Doppelte Einträge entfernen", "Remove Duplicate Entries"));
}

// The checks of a slow network share may take long: a cancel (closing the
// window) leaves the list as it was.
void ListCare::mp_toteClick() {
    jobs_.WhenIdle([this] {
        store_.SetStatusText(CheckingText());
        auto applied = std::make_shared<bool>(false);
        jobs_.Run(StoreJob::Make(
            JobOnClose::Cancel, [this](JobProgress& progress) { return MissingRows(store_.ShownList(), store_, &progress); },
            [this, applied](const RowRanges& missing) {
                *applied = true;
                RemoveFound(store_, undo_, missing);
            }));
        // Cancelled, the list stays as it was and so does its count.
        jobs_.WhenIdle([this, applied] {
            if (!*applied) store_.SetStatusText(store_.CountText());
        });
    });
}

void ListCare::mp_doppelteClick() {
    jobs_.Run(StoreJob::Make(
        JobOnClose::Cancel, [this](JobProgress&) { return DuplicateRows(store_.ShownList(), store_); },
        [this](const RowRanges& repeated) { RemoveFound(store_, undo_, repeated); }));
}
