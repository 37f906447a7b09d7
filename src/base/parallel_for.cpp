/*
 * Cuts the range by integer arithmetic and gives each slice to a jthread, whose joining destructor
 * makes the call wait.
 */
#include "base/parallel_for.h"

#include <algorithm>
#include <thread>
#include <vector>

size_t ParallelParts(size_t count, size_t minimumPerPart) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(count / std::max<size_t>(1, minimumPerPart), 1, cores);
}

void ParallelFor(size_t count, size_t minimumPerPart,
                 const std::function<void(size_t part, size_t begin, size_t end)>& work) {
    const size_t parts = ParallelParts(count, minimumPerPart);
    if (parts == 1) return work(0, 0, count);
    std::vector<std::jthread> workers;
    workers.reserve(parts);
    for (size_t part = 0; part < parts; ++part) {
        // A part ends where the next begins: 10 items in 3 parts give 0-3, 3-6 and 6-10.
        workers.emplace_back(work, part, count * part / parts, count * (part + 1) / parts);
    }
}
