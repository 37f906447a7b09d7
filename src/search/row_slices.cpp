/*
 * Divides a pass over rows among threads, the calling thread taking slice 0.
 */
#include "search/row_slices.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {
// Below this many rows per slice, starting a thread costs more than it saves.
constexpr size_t MinRowsPerSlice = 16 * 1024;
constexpr unsigned MaxSlices = 16;
}  // namespace

void ForEachRowSlice(size_t rowCount, unsigned slices, const std::function<void(unsigned, size_t, size_t)>& work) {
    slices = std::max(1u, slices);
    // Neighbouring slices share a bound, so no row is skipped or doubled: 10 rows in 3 slices give
    // 0, 3, 6, 10.
    const auto bounds = [&](unsigned slice) { return rowCount * slice / slices; };
    std::vector<std::jthread> threads;
    threads.reserve(slices - 1);
    for (unsigned slice = 1; slice < slices; ++slice) {
        threads.emplace_back([&work, slice, begin = bounds(slice), end = bounds(slice + 1)] { work(slice, begin, end); });
    }
    // Leaving the function joins the jthreads, so `work` outlives their use of it.
    work(0, 0, bounds(1));
}

unsigned RowSliceCount(size_t rowCount) {
    const size_t wanted = std::max<size_t>(1, rowCount / MinRowsPerSlice);
    // hardware_concurrency may return 0 for unknown, which becomes 1.
    const unsigned available = std::clamp(std::thread::hardware_concurrency(), 1u, MaxSlices);
    return static_cast<unsigned>(std::min<size_t>(wanted, available));
}
