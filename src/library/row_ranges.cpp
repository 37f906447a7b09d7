/*
 * Works on selections held as row ranges. JoinedRanges brings them into the sorted, disjoint form
 * that the counting, erasing and taking of rows rely on. EraseSongRows is TakeSongRows with a
 * throwaway target, so both add up the play time in the same way.
 */
#include "library/row_ranges.h"

#include "base/background_release.h"
#include "base/prefault.h"
#include "library/length_text.h"

#include <algorithm>

RowRanges JoinedRanges(RowRanges ranges, int rowCount) {
    RowRanges joined;
    for (RowRange& range : ranges) {
        // With 10 rows, 8-20 becomes 8-9, while 12-15 becomes 12-9 and is dropped as empty below.
        range.first = std::max(range.first, 0);
        range.last = std::min(range.last, rowCount - 1);
    }
    std::erase_if(ranges, [](const RowRange& range) { return range.first > range.last; });
    std::sort(ranges.begin(), ranges.end(), [](const RowRange& a, const RowRange& b) { return a.first < b.first; });
    for (const RowRange& range : ranges) {
        // The + 1 joins ranges that only touch: 0-2 and 3-4 become 0-4. The larger end is kept
        // because 0-9 may be followed by 2-3.
        if (!joined.empty() && range.first <= joined.back().last + 1) {
            joined.back().last = std::max(joined.back().last, range.last);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

int FirstRowOf(const RowRanges& ranges) {
    int first = -1;
    for (const RowRange& range : ranges) {
        if (range.first <= range.last && (first < 0 || range.first < first)) first = range.first;
    }
    return first;
}

int64_t EraseSongRows(TWideSongArray& rows, const RowRanges& joined) {
    TWideSongArray removed;
    const int64_t seconds = TakeSongRows(rows, joined, removed);
    EmptyInBackground(removed);
    return seconds;
}

int64_t TakeSongRows(TWideSongArray& rows, const RowRanges& joined, TWideSongArray& taken) {
    // Reserved before a row moves, so running out of memory here leaves `rows` untouched.
    taken.reserve(taken.size() + RowsInside(joined));
    int64_t seconds = 0;
    EraseRanges(rows, joined, [&](TWideSong& song) {
        // Read before the move below empties the song; a length that does not parse counts as 0.
        seconds += SecondsOfLengthText(song.View(length)).value_or(0);
        taken.push_back(std::move(song));
    });
    ReleasePages(rows.data() + rows.size(), (rows.capacity() - rows.size()) * sizeof(TWideSong));
    return seconds;
}

size_t RowsInside(const RowRanges& joined) {
    size_t rows = 0;
    for (const RowRange& range : joined) rows += size_t(range.last - range.first) + 1;
    return rows;
}
