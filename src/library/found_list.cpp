/*
 * Keeps a search result valid while the song list it points into changes. The result is either row
 * numbers into that list or copies of its own, and a flag says which. Changes that only move rows
 * are answered by renumbering; one that would take a found row away switches to copies first,
 * while the old rows can still be read. So the removing, shortening and replacing calls must come
 * before the change.
 */
#include "library/found_list.h"

#include "base/background_release.h"
#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/song_sort.h"

#include <algorithm>
#include <numeric>

namespace {

// Even at the cheapest row work such a part takes 0.5 ms, against the 10-40 us
// another part costs the pass (base/parallel_parts.h).
constexpr size_t MinimumRowsPerPart = 50'000;

// The rows inside `joined` before `row`, or -1 when `row` lies inside one.
int64_t RemovedBefore(const RowRanges& joined, const std::vector<size_t>& removedBeforeRange, uint32_t row) {
    // Finds the first range ending at or after `row`; its index is also the number of ranges
    // wholly before it. With ranges 2-3 and 7-7 the sums are 0, 2, 3: row 5 gives 2, row 9 gives
    // 3, and row 3 gives -1.
    const size_t range = size_t(std::lower_bound(joined.begin(), joined.end(), row,
                                                 [](const RowRange& r, uint32_t at) { return uint32_t(r.last) < at; }) -
                                joined.begin());
    if (range < joined.size() && row >= uint32_t(joined[range].first)) return -1;
    return int64_t(removedBeforeRange[range]);
}

}  // namespace

void TFoundList::SetRows(std::vector<uint32_t> rows) {
    if (holdsOwnRows_) EmptyInBackground(ownRows_);
    holdsOwnRows_ = false;
    rows_ = std::move(rows);
}

void TFoundList::Restore(State state) {
    // Swapping leaves the replaced rows in `state`, from where the copies go to the background.
    rows_.swap(state.rows);
    ownRows_.swap(state.ownRows);
    holdsOwnRows_ = state.holdsOwnRows;
    EmptyInBackground(state.ownRows);
}

void TFoundList::SetOwnRows(TWideSongArray rows) {
    EmptyInBackground(ownRows_);
    rows_ = {};
    ownRows_ = std::move(rows);
    holdsOwnRows_ = true;
}

// `joined` counts positions in this list, not rows of SongList, which stays unchanged. A row
// without a readable length adds 0 seconds.
int64_t TFoundList::Erase(const RowRanges& joined) {
    if (!holdsOwnRows_) {
        int64_t seconds = 0;
        EraseRanges(rows_, joined, [&](uint32_t row) { seconds += SecondsOfLengthText(songList_[row].View(length)).value_or(0); });
        return seconds;
    }
    return EraseSongRows(ownRows_, joined);
}

void TFoundList::ApplyOrder(const std::vector<uint32_t>& order) {
    if (holdsOwnRows_) {
        ApplySongOrder(ownRows_, order);
        return;
    }
    std::vector<uint32_t> ordered(order.size());
    // With rows 4, 9, 12 and order 2, 0, 1 the result is 12, 4, 9.
    for (size_t i = 0; i < order.size(); ++i) ordered[i] = rows_[order[i]];
    rows_.swap(ordered);
}

void TFoundList::SongListRowsRemoving(const RowRanges& joined) {
    if (holdsOwnRows_ || rows_.empty() || joined.empty()) return;
    std::vector<size_t> removedBeforeRange(joined.size() + 1, 0);
    for (size_t i = 0; i < joined.size(); ++i) {
        // `last` belongs to the range, hence the + 1.
        removedBeforeRange[i + 1] = removedBeforeRange[i] + size_t(joined[i].last - joined[i].first) + 1;
    }
    // Built aside, because KeepOwnRows needs the old numbers if a later row turns out to be
    // removed.
    std::vector<uint32_t> moved(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int64_t before = RemovedBefore(joined, removedBeforeRange, rows_[i]);
        if (before < 0) {
            // A found row goes: the result keeps it as a copy.
            KeepOwnRows();
            return;
        }
        moved[i] = rows_[i] - uint32_t(before);
    }
    rows_.swap(moved);
}

void TFoundList::SongListOrdered(const std::vector<uint32_t>& order) {
    if (holdsOwnRows_ || rows_.empty()) return;
    std::vector<uint32_t> placeOf(order.size());
    // Inverts the order: with 2, 0, 1, old row 2 is now at place 0, so a found 2 becomes 0.
    // `order` must cover all of SongList.
    for (size_t place = 0; place < order.size(); ++place) placeOf[order[place]] = uint32_t(place);
    for (uint32_t& row : rows_) row = placeOf[row];
}

void TFoundList::SongListShortening(size_t rows) {
    // No check of the flag is needed, as rows_ is empty while the list holds copies.
    if (std::any_of(rows_.begin(), rows_.end(), [rows](uint32_t row) { return row >= rows; })) KeepOwnRows();
}

void TFoundList::SongListReplacing() {
    // Without the check, existing copies would be replaced by an empty list built from the empty
    // rows_.
    if (!holdsOwnRows_) KeepOwnRows();
}

void TFoundList::KeepOwnRows() {
    TWideSongArray own(rows_.size());
    // `own` has its full size beforehand, so each part writes only its own slots.
    ParallelFor(ParallelParts(rows_.size(), MinimumRowsPerPart), rows_.size(), [&](size_t, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) own[i] = songList_[rows_[i]].OwnCopy();
    });
    rows_ = {};
    ownRows_ = std::move(own);
    holdsOwnRows_ = true;
}
