#pragma once

#include "library/song.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Selected rows of the shown list as ranges of consecutive rows, the way the
// view's selection holds them: a million selected rows are one range, not a
// million indexes.
struct RowRange {
    int first = 0;
    int last = 0;  // included
};
// In any order; ranges may overlap.
using RowRanges = std::vector<RowRange>;

// The ranges in row order, cut to the rows 0 to rowCount - 1, with ranges
// that overlap or touch joined and empty ones left out.
RowRanges JoinedRanges(RowRanges ranges, int rowCount);

// The first selected row: the smallest top of the ranges; -1 for none.
int FirstRowOf(const RowRanges& ranges);

// The rows inside `joined` (as JoinedRanges gives them).
size_t RowsInside(const RowRanges& joined);

// Removes the rows inside `joined` from `rows` in place; the removed rows'
// texts are freed in the background and the room no row uses any more goes
// back to the system. Returns the removed rows' play time in seconds. Of a
// million rows (song_store_bench BM_DeleteRows) 11 rows take 2.4-2.6 ms and
// the first half 8-9 ms, where moving the kept rows into a new list, made
// present by helper threads, took 23 and 12 ms.
int64_t EraseSongRows(TWideSongArray& rows, const RowRanges& joined);
// The same, moving the removed rows, in their order, into `taken` instead,
// to be put back by PutBackRanges.
int64_t TakeSongRows(TWideSongArray& rows, const RowRanges& joined, TWideSongArray& taken);

// Removes the rows inside `joined` (as JoinedRanges gives them) from `rows`
// in place, the others keeping their order; each removed row is handed to
// `removed` first, which may move it out.
template <class Row, class Removed>
void EraseRanges(std::vector<Row>& rows, const RowRanges& joined, Removed&& removed) {
    if (joined.empty()) return;
    auto write = rows.begin() + joined.front().first;
    for (size_t i = 0; i < joined.size(); ++i) {
        for (size_t row = size_t(joined[i].first); row <= size_t(joined[i].last); ++row) removed(rows[row]);
        const size_t keptEnd = i + 1 < joined.size() ? size_t(joined[i + 1].first) : rows.size();
        write = std::move(rows.begin() + joined[i].last + 1, rows.begin() + keptEnd, write);
    }
    rows.erase(write, rows.end());
}

// Puts `taken`, the rows EraseRanges removed from the places `joined`
// names (in their order), back where they were; `taken` is left with rows
// moved from.
template <class Row>
void PutBackRanges(std::vector<Row>& rows, const RowRanges& joined, std::vector<Row>& taken) {
    size_t keptEnd = rows.size();
    size_t takenEnd = taken.size();
    size_t write = rows.size() + taken.size();
    rows.resize(write);
    for (size_t i = joined.size(); i-- > 0;) {
        // The kept rows after range i, then range i, go to their places from the end on.
        const size_t after = size_t(joined[i].last) + 1;
        std::move_backward(rows.begin() + (keptEnd - (write - after)), rows.begin() + keptEnd, rows.begin() + write);
        keptEnd -= write - after;
        const size_t inside = after - size_t(joined[i].first);
        std::move(taken.begin() + (takenEnd - inside), taken.begin() + takenEnd, rows.begin() + joined[i].first);
        takenEnd -= inside;
        write = size_t(joined[i].first);
    }
}
