#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

// The program's worker threads, shared by the parts of every pass
// (ParallelFor), the store jobs, the live search, the playlist reader's
// helpers and the background releaser. A task goes to the worker that became
// idle last, or to a new worker when none is idle; workers are kept once
// started and end with the program. So no task ever waits behind another:
// a store job or a release that runs for seconds takes no part of a search's
// workers, and a task that hands out tasks itself (a part that calls
// ParallelFor) cannot deadlock. The number of workers is the most tasks that
// ran at once, which ParallelParts keeps near UsableCores() for the passes.
//
// bench/worker_pool_bench BM_ParallelForPerCall, 15 cores, load average 6
// (medians): a pass of 2 / 4 / 15 empty parts takes 43 / 84 / 489 us with a
// thread started per part, 40 / 54 / 154 us here.
//
// A task must not throw: what it throws ends the program.
using PartTask = std::function<void(size_t index)>;

// Runs task(0) ... task(count - 1), each on a worker of its own, and returns
// how many were taken: those from `taken` on, for which no worker could be
// had (no memory, the process's limit of threads reached), are left to the
// caller.
size_t RunOnWorkers(size_t count, PartTask task);

// One task; false when no worker could be had and the caller runs it.
bool RunOnWorker(std::function<void()> task);

// Runs `work` on a worker; its result (or what it threw) comes through the
// future. Without a worker to be had, it runs here before this returns.
template <class Work>
std::future<std::invoke_result_t<Work&>> StartOnWorker(Work work) {
    using Result = std::invoke_result_t<Work&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    if (!RunOnWorker([task] { (*task)(); })) (*task)();
    return result;
}
