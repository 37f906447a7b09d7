#pragma once

#include "library/song_store.h"

#include <functional>
#include <memory>

class StoreJob;

// The playlist view's sort state, kept while the program runs: the column
// whose header was clicked last and the direction (0 ascending, 1 descending).
class TColumnSort {
public:
    int LastColumn() const { return lastColumn_; }
    int Direction() const { return direction_; }

    // A click on the header of view column `column` (0 "Nummer", 1 to 8 the
    // fields) while the view shows `viewRowCount` rows: with fewer than two
    // rows nothing happens; otherwise the direction turns over on the same
    // column and starts ascending on another. The number column, or an empty
    // shown list, moves no row: the view's count is reset at once. For any
    // other column the returned job finds the new order on a worker thread
    // (see library/store_job.h); its apply step moves the rows into it in
    // place and resets the view's count, then gives `sorted` the state
    // before the sort, to take it back with. Null when there is nothing to run.
    std::unique_ptr<StoreJob> HeaderClick(SongStore& store, int column, int viewRowCount,
                                          std::function<void(SongStore::ListState before)> sorted = [](SongStore::ListState) {});

private:
    int lastColumn_ = 0;
    int direction_ = 0;
};
