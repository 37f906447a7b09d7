#pragma once

#include <cstddef>
#include <functional>

// Splits the rows [0, rowCount) into `slices` consecutive slices and runs
// work(slice, begin, end) for each, one thread per slice (the first on the
// calling thread). Returns when every slice is done.
void ForEachRowSlice(size_t rowCount, unsigned slices, const std::function<void(unsigned, size_t, size_t)>& work);

// Slices worth starting for a pass over `rowCount` rows: one for small lists,
// up to the machine's hardware threads for large ones.
unsigned RowSliceCount(size_t rowCount);
