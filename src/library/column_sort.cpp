#include "library/column_sort.h"

#include "library/song_sort.h"
#include "library/song_store.h"

void TColumnSort::HeaderClick(SongStore& store, int column, int viewRowCount) {
    if (viewRowCount < 2) return;
    direction_ = column == lastColumn_ ? 1 - direction_ : 0;
    lastColumn_ = column;
    TWideSongArray& shown = store.ShownList();
    if (column >= 1 && column <= SongFieldCount && !shown.empty()) SortSongs(shown, column - 1, direction_ == 1);
    store.ResetViewCount();
}
