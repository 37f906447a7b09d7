#pragma once

#include "library/song_store.h"

#include <QObject>

#include <cstdint>
#include <optional>

class QAction;
class QMenu;
class StoreJobRunner;

// "Rückgängig" (Ctrl+Z) in the menu "Playlist": takes back the user's last
// change of the list (a deletion, a removal of dead or repeated entries,
// "Playlist Löschen", a header sort, "Playlist Laden") with its rows, their
// order and the search mode. One change is kept: a deletion or a clearing
// as the rows it took, another as a copy of the lists whose rows share their
// texts with the list's; the next change replaces it, and any other change
// of the list (files added, say) makes it unusable.
class ListUndo : public QObject {
    Q_OBJECT
public:
    ListUndo(SongStore& store, StoreJobRunner& jobs, QMenu& mp0, QObject& owner);

    void sprache(bool german);

    // SongStore::LVDeleteSelected and Clear, as changes that can be taken back.
    void Delete(const RowRanges& selected);
    void Clear();
    // For a change made by store work: Remember before it (or
    // ClearRemembering, which clears the list as its first step), Took once
    // it is applied.
    void Remember();
    void ClearRemembering();
    void Took();
    // Whether there is a change to take back.
    bool CanUndo() const;
    void mp_undoClick();

    QAction* mp_undo = nullptr;  // "Rückgängig"

private:
    // Keeps `before` in place of the change kept so far.
    void Keep(SongStore::ListState before);
    void UpdateItem();
    // Drops the kept lists, freed in the background.
    void Forget();

    SongStore& store_;
    StoreJobRunner& jobs_;
    std::optional<SongStore::ListState> before_;  // the lists before the last change
    std::optional<uint64_t> changesAfter_;         // the store's change count once it was made
};
