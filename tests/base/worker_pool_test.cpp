/*
 * Checks the worker pool through StartOnWorker, RunOnWorkers, RunOnWorker and the passes of
 * ParallelFor that share its threads. The tests nest passes in tasks, throw from both, block
 * workers for a while and call from many threads at once. Two more run in child processes, where
 * threads cannot be started or the program ends with tasks still pending; these report by exit
 * status or through a pipe.
 */
#include "base/worker_pool.h"
#include "base/background_release.h"
#include "base/parallel_parts.h"
#include "support/child_without_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// The sum of 0 .. count - 1 as ParallelFor's parts add it up.
size_t SumByParts(size_t parts, size_t count) {
    std::atomic<size_t> sum{0};
    ParallelFor(parts, count, [&](size_t, size_t begin, size_t end) {
        // Added up locally, so the shared atomic is touched once per part instead of once per
        // item.
        size_t own = 0;
        for (size_t item = begin; item < end; ++item) own += item;
        sum += own;
    });
    return sum;
}

// Gauss's formula: 1000 items give 1000 * 999 / 2 = 499500.
size_t Expected(size_t count) { return count * (count - 1) / 2; }

// Holds tasks until opened, as a long store job or release holds its worker.
class Gate {
public:
    void Pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        // The predicate covers spurious wakeups as well as a gate that was opened before the task
        // arrived.
        changed_.wait(lock, [this] { return open_; });
    }
    void WaitForWaiting(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_ >= count; });
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        // Wakes every waiter, since tasks in Pass and a caller in WaitForWaiting share the one
        // condition variable.
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Counts arrivals and is not lowered again, so WaitForWaiting cannot miss a task that has
    // already gone on.
    int waiting_ = 0;
    bool open_ = false;
};

TEST(WorkerPool, PassesInsideTasksAndPartsEndWithTheirWholeResult) {
    struct Case { const char* where; size_t outerParts, innerParts; };
    const Case cases[] = {
        {"a pass in a pooled task", 1, 7},
        {"a pass in each part of a pass", 7, 3},
        {"a pass of one part in each part", 4, 1},
    };
    for (const Case& c : cases) {
        std::future<size_t> done = StartOnWorker([&] {
            std::atomic<size_t> sum{0};
            // There are as many items as outer parts, and each part adds one full inner sum: 7
            // outer parts give 7 * 499500 = 3496500.
            ParallelFor(c.outerParts, c.outerParts, [&](size_t, size_t, size_t) { sum += SumByParts(c.innerParts, 1000); });
            return sum.load();
        });
        EXPECT_EQ(done.get(), c.outerParts * Expected(1000)) << c.where;
    }
}

TEST(WorkerPool, WhatATaskThrowsReachesTheOneWhoWaitsForIt) {
    std::future<int> failing = StartOnWorker([]() -> int { throw std::runtime_error("broken part"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // A failing part of a pass inside a task is thrown to that task.
    std::future<std::string> nested = StartOnWorker([] {
        // Caught inside the task and returned as text, so the test can tell an exception that
        // reached the task from one that was lost.
        try {
            ParallelFor(5, 50, [](size_t part, size_t, size_t) {
                if (part == 4) throw std::out_of_range("part 4");
            });
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    });
    EXPECT_EQ(nested.get(), "part 4");
}

TEST(WorkerPool, LongTasksLeaveAPassItsOwnWorkers) {
    Gate gate;
    constexpr int Long = 6;
    std::vector<std::future<void>> held;
    for (int i = 0; i < Long; ++i) held.push_back(StartOnWorker([&] { gate.Pass(); }));
    // Without this wait the pass could start before the long tasks hold their workers, and the
    // test would show nothing.
    gate.WaitForWaiting(Long);
    // Every part has a thread of its own while the long tasks still hold theirs.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    ParallelFor(8, 8, [&](size_t, size_t, size_t) {
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(threads.size(), 8u);
    // Has to come before the get calls, which would otherwise wait forever for tasks held at the
    // gate.
    gate.Open();
    for (std::future<void>& task : held) task.get();
}

TEST(WorkerPool, ManyCallersAtOnceEachGetTheirOwnResult) {
    constexpr size_t Callers = 16;
    // Each thread writes only its own element, and the elements are read after the joins, so no
    // lock is needed.
    std::vector<size_t> sums(Callers);
    std::vector<std::thread> callers;
    for (size_t caller = 0; caller < Callers; ++caller) {
        // The index is captured by value, because the loop goes on changing it while the thread
        // runs.
        callers.emplace_back([&, caller] {
            size_t total = 0;
            // Part counts run from 1 to 7 and item counts from 100 up, so a result that went to
            // the wrong caller shows. Caller 3 uses 4 parts of 103 items and expects 20 * 5253 =
            // 105060.
            for (int round = 0; round < 20; ++round) total += SumByParts(1 + caller % 7, 100 + caller);
            sums[caller] = total;
        });
    }
    for (std::thread& caller : callers) caller.join();
    for (size_t caller = 0; caller < Callers; ++caller) EXPECT_EQ(sums[caller], 20 * Expected(100 + caller)) << caller;
}

TEST(WorkerPool, WithoutRoomForThreadsTheCallerRunsEveryTask) {
    // The parent's workers are not in a child; without the limit it starts its own.
    for (const bool noRoom : {false, true}) {
#ifdef __SANITIZE_ADDRESS__
        if (noRoom) continue;  // the address sanitizer needs more address space than the limit leaves
#endif
        // The statuses 4 to 7 each name the check that failed in the child.
        EXPECT_EQ(StatusOfChild(noRoom, [noRoom] {
            const std::thread::id caller = std::this_thread::get_id();
            std::future<std::thread::id> ranOn = StartOnWorker([] { return std::this_thread::get_id(); });
            // Without threads the task has run inside StartOnWorker, so its future must be ready
            // at once. With threads it may still be running, which is no failure.
            if (ranOn.wait_for(std::chrono::seconds(0)) != std::future_status::ready && noRoom) return 4;
            if ((ranOn.get() == caller) != noRoom) return 5;
            // The tasks refer to this local, so the child waits below until those taken have run.
            // When none was taken, none may have run either.
            std::atomic<size_t> ran{0};
            const size_t taken = RunOnWorkers(3, [&](size_t) { ++ran; });
            if ((taken == 0) != noRoom) return 6;
            if (noRoom) return ran == 0 ? 0 : 7;
            while (ran < taken) std::this_thread::yield();
            return 0;
        }), 0) << (noRoom ? "no room for threads" : "room for threads");
    }
}

// Writes one byte to `pipe` when done.
struct Noted {
    explicit Noted(int pipe) : pipe(pipe) {}
    // The cast and the negation silence the warning about an unused result of write.
    ~Noted() { (void)!::write(pipe, "r", 1); }
    int pipe;
};

TEST(WorkerPool, AtTheProgramsEndTasksHandedOverStillRun) {
    struct Case { const char* what; int tasks; bool viaReleaser; };
    const Case cases[] = {{"tasks", 8, false}, {"releases", 50, true}};
    for (const Case& c : cases) {
        // Counts across the process border: each task or release writes one byte, and the parent
        // counts the bytes.
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            // Static, so the tasks can use it without capturing it.
            static Gate gate;
            for (int i = 0; i < c.tasks; ++i) {
                if (c.viaReleaser) {
                    // The only reference is handed over, so the byte is written when the
                    // background release destroys the object.
                    ReleaseInBackground(std::make_shared<Noted>(ends[1]));
                } else {
                    RunOnWorker([pipe = ends[1]] {
                        gate.Pass();
                        (void)!::write(pipe, "t", 1);
                    });
                }
            }
            // Opened right before the exit, so tasks can still be queued or running when the
            // statics end.
            gate.Open();
            std::exit(0);  // statics end here, the workers among them
        }
        ASSERT_GT(child, 0);
        ::close(ends[1]);
        // The parent has closed its own write end, so read reports the end of the pipe once the
        // child is gone instead of blocking.
        int received = 0;
        char byte;
        while (::read(ends[0], &byte, 1) == 1) ++received;
        ::close(ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
        EXPECT_EQ(received, c.tasks) << c.what;
    }
}

}  // namespace
