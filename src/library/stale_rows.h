#pragma once

#include "library/row_ranges.h"
#include "library/song.h"
#include "library/song_rows.h"

class JobProgress;
class SongStore;

// The rows a playlist keeps needlessly, found without changing it: rows
// whose file is gone, and rows that name a file an earlier row names. A
// row's file is its stored path resolved as playback resolves it
// (DateiFinden). Both give the rows to remove as ranges, ready for
// LVDeleteSelected.

// Rows whose file does not exist. The file checks run in parallel parts;
// with `progress`, they count rows and stop early once a cancel is asked
// (what they return then is incomplete and not to be used).
RowRanges MissingRows(SongRows rows, const SongStore& store, JobProgress* progress = nullptr);

// Rows whose resolved path, cleaned of "." and ".." steps and doubled "/",
// an earlier row has: the first stays. Letter case counts, as it does for
// the files.
RowRanges DuplicateRows(SongRows rows, const SongStore& store);
