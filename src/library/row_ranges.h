#pragma once

#include "library/song.h"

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

// Moves the rows outside `ranges` (as JoinedRanges gives them) into `kept`,
// in their order, on several threads; the rows inside stay in `rows`, to be
// freed apart. Returns the play time of the rows inside, in seconds.
int64_t MoveRowsOutside(TWideSongArray& rows, const RowRanges& ranges, TWideSongArray& kept);
