/*
 * Turns a header click into a sort job: direction and column change at once, while the rows move
 * only when the job's order is applied.
 */
#include "library/column_sort.h"

#include "library/song_sort.h"
#include "library/song_store.h"
#include "library/store_job.h"

std::unique_ptr<StoreJob> TColumnSort::HeaderClick(SongStore& store, int column, int viewRowCount,
                                                   std::function<void(SongStore::ListState before)> sorted) {
    if (viewRowCount < 2) return nullptr;
    // Needs the previous lastColumn_, so it comes before the update. Starting fresh, clicks on
    // columns 3, 3, 3, 5 give directions 0, 1, 0, 0.
    direction_ = column == lastColumn_ ? 1 - direction_ : 0;
    lastColumn_ = column;
    const SongRows shown = store.ShownList();
    if (column < 1 || column > SongFieldCount || shown.empty()) {
        store.ResetViewCount();
        return nullptr;
    }
    const int field = column - 1;
    const bool descending = direction_ == 1;
    return StoreJob::Make(
        JobOnClose::Cancel, [shown, field, descending](JobProgress& progress) { return SongOrder(shown, field, descending, &progress); },
        [&store, sorted = std::move(sorted)](const std::vector<uint32_t>& order) {
            SongStore::ListState before = store.ApplyShownOrderForUndo(order);
            store.ResetViewCount();
            sorted(std::move(before));
        });
}
