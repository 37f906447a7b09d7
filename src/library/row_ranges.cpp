/*
 * Turns a selection into clean ranges and splits a song list by them. MoveRowsOutside builds
 * running counts and does a binary search over the ranges, so it needs them sorted, apart and
 * within the rows, as JoinedRanges leaves them. FirstRowOf takes them in any order.
 */
#include "library/row_ranges.h"

#include "base/parallel_parts.h"
#include "library/empty_rows.h"
#include "library/length_text.h"

#include <algorithm>
#include <numeric>

RowRanges JoinedRanges(RowRanges ranges, int rowCount) {
    RowRanges joined;
    for (RowRange& range : ranges) {
        range.first = std::max(range.first, 0);
        range.last = std::min(range.last, rowCount - 1);
    }
    std::erase_if(ranges, [](const RowRange& range) { return range.first > range.last; });
    std::sort(ranges.begin(), ranges.end(), [](const RowRange& a, const RowRange& b) { return a.first < b.first; });
    for (const RowRange& range : ranges) {
        // The + 1 joins ranges that only touch: 2-4 and 5-7 become 2-7. The max keeps 2-9 whole
        // when 3-5 follows.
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

int64_t MoveRowsOutside(TWideSongArray& rows, const RowRanges& ranges, TWideSongArray& kept) {
    // removedBefore[i]: the rows of the ranges before range i.
    std::vector<size_t> removedBefore(ranges.size() + 1, 0);
    // For ranges 2-3 and 6-6 this gives 0, 2, 3, so row 7, past both, moves to kept[7 - 3], slot
    // 4.
    for (size_t i = 0; i < ranges.size(); ++i) removedBefore[i + 1] = removedBefore[i] + size_t(ranges[i].last - ranges[i].first) + 1;
    kept = EmptyRows(rows.size() - removedBefore.back());
    constexpr size_t MinimumRowsPerPart = 50'000;
    const size_t parts = ParallelParts(rows.size(), MinimumRowsPerPart);
    std::vector<int64_t> seconds(parts, 0);
    // No lock is needed: each part adds to its own element of `seconds`, and every kept row has
    // its own target slot.
    ParallelFor(parts, rows.size(), [&](size_t part, size_t begin, size_t end) {
        // The first range that ends at `begin` or after it.
        size_t range = std::lower_bound(ranges.begin(), ranges.end(), begin,
                                        [](const RowRange& r, size_t row) { return size_t(r.last) < row; }) - ranges.begin();
        for (size_t row = begin; row < end;) {
            if (range < ranges.size() && row >= size_t(ranges[range].first)) {
                const size_t stop = std::min(end, size_t(ranges[range].last) + 1);
                for (; row < stop; ++row) seconds[part] += SecondsOfLengthText(rows[row].View(length)).value_or(0);
                // A range cut short by the part's end is not stepped past; the next part finds it
                // again with its own search.
                if (row > size_t(ranges[range].last)) ++range;
                continue;
            }
            // Every range before `range` lies wholly before this row.
            const size_t stop = std::min(end, range < ranges.size() ? size_t(ranges[range].first) : rows.size());
            for (; row < stop; ++row) kept[row - removedBefore[range]] = std::move(rows[row]);
        }
    });
    return std::accumulate(seconds.begin(), seconds.end(), int64_t(0));
}
