#include "base/parallel_parts.h"

#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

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
    // The first failure of any part, thrown on the calling thread once all are done.
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto run = [&](size_t part) noexcept {
        try {
            work(part, boundary(part), boundary(part + 1));
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    // Each part handed to a worker has one of its own at once, so waiting
    // here for them cannot deadlock. Parts no worker takes (no memory, the
    // process's limit of threads reached) are left to this thread.
    std::mutex doneMutex;
    std::condition_variable allDone;
    size_t ended = 0;
    const size_t taken = parts > 1 ? RunOnWorkers(parts - 1, [&](size_t index) {
        run(index + 1);
        const std::lock_guard lock(doneMutex);
        ++ended;
        allDone.notify_all();
    }) : 0;
    run(0);
    for (size_t part = taken + 1; part < parts; ++part) run(part);
    {
        std::unique_lock lock(doneMutex);
        allDone.wait(lock, [&] { return ended == taken; });
    }
    if (failure) std::rethrow_exception(failure);
}

ForcedParallelParts::ForcedParallelParts(size_t parts) : previous_(forcedParts.exchange(std::max<size_t>(1, parts))) {}

ForcedParallelParts::~ForcedParallelParts() { forcedParts.store(previous_); }
