/*
 * Derives a part count from the cores the scheduler allows and runs the parts side by side, with
 * part 0 on the caller. A process-wide atomic can override the count; a scoped object sets it and
 * puts the old value back.
 */
#include "base/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

std::atomic<size_t> forcedParts{0};  // 0: none forced

}  // namespace

size_t UsableCores() {
    cpu_set_t cores;
    // hardware_concurrency() counts every core of the machine, allowed or not.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

size_t ParallelParts(size_t count, size_t minimumPerPart, size_t maximumParts) {
    if (const size_t forced = forcedParts.load()) return forced;
    const size_t cap = std::min(UsableCores(), maximumParts);
    // The inner max keeps clamp's upper limit at 1 or more even for a maximumParts of 0. With
    // enough cores, 50,000 items at 20,000 per part give 2.
    return std::clamp<size_t>(count / std::max<size_t>(1, minimumPerPart), 1, std::max<size_t>(1, cap));
}

void ParallelFor(size_t parts, size_t count, const std::function<void(size_t part, size_t begin, size_t end)>& work) {
    parts = std::max<size_t>(1, parts);
    const auto boundary = [&](size_t part) { return count * part / parts; };
    std::vector<std::jthread> threads;
    threads.reserve(parts - 1);
    for (size_t part = 1; part < parts; ++part) threads.emplace_back(work, part, boundary(part), boundary(part + 1));
    // Runs before `threads` goes out of scope, where the jthreads are joined.
    work(0, 0, boundary(1));
}

ForcedParallelParts::ForcedParallelParts(size_t parts) : previous_(forcedParts.exchange(std::max<size_t>(1, parts))) {}

ForcedParallelParts::~ForcedParallelParts() { forcedParts.store(previous_); }
