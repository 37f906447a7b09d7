#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A pass over many rows (or bytes) cuts them into consecutive parts, one
// thread each. The caller asks ParallelParts once how many parts the pass
// takes, and hands that number to ParallelFor and to whatever keeps one
// result per part.

// The cores this process may run on: its CPU affinity, so `taskset` and a
// container's cpuset count. At least one.
size_t UsableCores();

// How many parts `count` items are cut into: one per usable core, none with
// fewer than `minimumPerPart` items, no more than `maximumParts`, at least
// one. A part costs 10-40 us of the pass (bench/worker_pool_bench
// BM_ParallelForPerCall); the cheapest work per row, reading a text, takes
// 10 ns (BM_PartOfRows: 2,048 rows 20 us, 16,384 rows 163 us, 50,000 rows
// 507 us), so a minimum keeps each part well above that cost. While a ForcedParallelParts is alive, its number instead, whatever
// `count` is.
size_t ParallelParts(size_t count, size_t minimumPerPart, size_t maximumParts = SIZE_MAX);

// Runs work(part, begin, end) for each of `parts` consecutive parts of
// [0, count), the first on the calling thread and every other on a worker of
// its own (base/worker_pool.h), and returns when all are done. With more
// parts than items some parts are empty. A part no worker can take runs on
// the calling thread; the first exception of any part is thrown here when
// all are done.
void ParallelFor(size_t parts, size_t count, const std::function<void(size_t part, size_t begin, size_t end)>& work);

// For tests: while alive, ParallelParts returns `parts`, so every way of
// cutting and joining runs on any machine and for any list length. Scopes nest.
class ForcedParallelParts {
public:
    explicit ForcedParallelParts(size_t parts);
    ~ForcedParallelParts();
    ForcedParallelParts(const ForcedParallelParts&) = delete;
    ForcedParallelParts& operator=(const ForcedParallelParts&) = delete;

private:
    size_t previous_;
};
