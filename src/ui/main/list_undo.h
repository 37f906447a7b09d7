#pragma once

#include "library/song_store.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class StoreJobRunner;

// "Rückgängig" (Ctrl+Z) in the menu "Playlist": takes back the user's last
// change of the list (a deletion, a removal of dead or repeated entries,
// "Playlist Löschen", a header sort, "Playlist Laden") with its rows, their
// order and the search mode. One change is kept, as a copy of the lists
// whose rows share their texts with the list's; the next change replaces
// it, and any other change of the list (files added, say) makes it unusable.
class ListUndo : public QObject {
    Q_OBJECT
public:
    ListUndo(SongStore& store, StoreJobRunner& jobs, QMenu& mp0, QObject& owner);

    void sprache(bool german);

    // Runs a change that can be taken back.
    void Change(const std::function<void()>& change);
    // The same for a change made by store work: Remember before it, Took
    // once it is applied.
    void Remember();
    void Took();
    // Whether there is a change to take back.
    bool CanUndo() const;
    void mp_undoClick();

    QAction* mp_undo = nullptr;  // "Rückgängig"

private:
    void UpdateItem();
    // Drops the kept lists, freed in the background.
    void Forget();

    SongStore& store_;
    StoreJobRunner& jobs_;
    std::optional<SongStore::ListState> before_;  // the lists before the last change
    std::optional<uint64_t> changesAfter_;         // the store's change count once it was made
};
