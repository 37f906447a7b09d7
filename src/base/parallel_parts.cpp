#include "base/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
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
    {
        std::vector<std::jthread> threads;
        // A thread that cannot start (no memory, the process's limit of
        // threads reached) leaves its part, and those after it, to this one.
        size_t started = 1;
        try {
            threads.reserve(parts - 1);
            for (; started < parts; ++started) threads.emplace_back(run, started);
        } catch (const std::exception&) {
        }
        run(0);
        for (size_t part = started; part < parts; ++part) run(part);
    }
    if (failure) std::rethrow_exception(failure);
}

ForcedParallelParts::ForcedParallelParts(size_t parts) : previous_(forcedParts.exchange(std::max<size_t>(1, parts))) {}

ForcedParallelParts::~ForcedParallelParts() { forcedParts.store(previous_); }
