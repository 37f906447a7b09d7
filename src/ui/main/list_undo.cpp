#include "ui/main/list_undo.h"

#include "base/background_release.h"
#include "search/song_search.h"
#include "ui/common/language_text.h"
#include "ui/common/store_job_runner.h"

#include <QAction>
#include <QMenu>

ListUndo::ListUndo(SongStore& store, StoreJobRunner& jobs, QMenu& mp0, QObject& owner) : QObject(&owner), store_(store), jobs_(jobs) {
    // The window puts it into the menu after the specified items.
    mp_undo = new QAction(this);
    mp_undo->setObjectName(QStringLiteral("mp_undo"));
    mp_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Disabled while store work runs, and brought up to date after it.
    connect(&jobs, &StoreJobRunner::BusyChanged, this, &ListUndo::UpdateItem);
    connect(mp_undo, &QAction::triggered, this, &ListUndo::mp_undoClick);
    // A change by other means shows when the menu opens.
    connect(&mp0, &QMenu::aboutToShow, this, &ListUndo::UpdateItem);
    UpdateItem();
}

void ListUndo::sprache(bool german) { mp_undo->setText(LanguageText(german, "Rückgängig", "Undo")); }

void ListUndo::Delete(const RowRanges& selected) {
    Keep(store_.DeleteSelectedForUndo(selected));
    Took();
}

void ListUndo::Clear() {
    ClearRemembering();
    Took();
}

void ListUndo::Remember() { Keep(store_.CopyListState()); }

void ListUndo::ClearRemembering() { Keep(store_.ClearForUndo()); }

void ListUndo::Keep(SongStore::ListState before) {
    Forget();
    before_ = std::move(before);
}

void ListUndo::Forget() {
    if (before_) {
        EmptyInBackground(before_->songList);
        EmptyInBackground(before_->foundList);
    }
    before_.reset();
    changesAfter_.reset();
}

void ListUndo::Took() {
    changesAfter_ = store_.ListChanges();
    UpdateItem();
}

// Not while store work runs: it may be reading the lists.
bool ListUndo::CanUndo() const { return before_ && changesAfter_ == store_.ListChanges() && !jobs_.Busy(); }

void ListUndo::mp_undoClick() {
    if (CanUndo()) {
        store_.RestoreListState(std::move(*before_));
        store_.SetStatusText(store_.SearchMode ? SongSearch::FoundText(store_.FoundList.size(), store_.ShownListSeconds()) : store_.CountText());
    }
    Forget();
    UpdateItem();
}

void ListUndo::UpdateItem() {
    // Once the list changed otherwise, the copy can never be put back: a
    // million rows held for nothing.
    if (changesAfter_ && *changesAfter_ != store_.ListChanges()) Forget();
    mp_undo->setEnabled(CanUndo());
}
