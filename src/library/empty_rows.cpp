/*
 * Reserves the block, starts the page prefault on it, then constructs the rows.
 */
#include "library/empty_rows.h"

#include "base/parallel_parts.h"
#include "base/prefault.h"

TWideSongArray EmptyRows(size_t count) {
    TWideSongArray rows;
    rows.reserve(count);
    {
        constexpr size_t MinimumRowsPerHelper = 50'000;
        ParallelPrefault prefault;
        prefault.Start(rows.data(), count * sizeof(TWideSong), int(ParallelParts(count, MinimumRowsPerHelper)));
    }
    // Stays within the reserved capacity, so the block does not move.
    rows.resize(count);
    return rows;
}
