#include "base/worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

namespace {

class WorkerPool {
public:
    WorkerPool() { pthread_atfork(&LockForFork, &UnlockAfterFork, &ForgetWorkersInChild); }

    // Waits for the tasks still running; a task handed over meanwhile is refused.
    ~WorkerPool() {
        std::vector<std::unique_ptr<Worker>> workers;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            workers = std::move(workers_);
        }
        for (const auto& worker : workers) worker->wake.notify_all();
        for (const auto& worker : workers) worker->thread.join();
    }

    size_t Run(size_t count, const std::shared_ptr<const PartTask>& task) {
        std::vector<Worker*> chosen;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return 0;
            try {
                chosen.reserve(count);
                workers_.reserve(workers_.size() + count);
                idle_.reserve(workers_.size() + count);  // a worker going idle never allocates
            } catch (const std::bad_alloc&) {
                return 0;
            }
            // The workers idle for the shortest time: the fewest workers, and
            // with them the fewest malloc arenas, stay in use.
            while (chosen.size() < count && !idle_.empty()) {
                chosen.push_back(idle_.back());
                idle_.pop_back();
            }
            while (chosen.size() < count) {
                Worker* started = Start();
                if (!started) break;
                chosen.push_back(started);
            }
            for (size_t index = 0; index < chosen.size(); ++index) chosen[index]->task = {task, index};
        }
        for (Worker* worker : chosen) worker->wake.notify_one();
        return chosen.size();
    }

    static WorkerPool& Of() {
        static WorkerPool pool;
        return pool;
    }

private:
    struct Assigned {
        std::shared_ptr<const PartTask> task;
        size_t index = 0;
    };
    struct Worker {
        Assigned task;
        std::condition_variable wake;
        std::thread thread;
    };

    // With the mutex held, which the new worker takes first; room for it
    // in workers_ is reserved. Null when no thread can be started.
    Worker* Start() {
        try {
            auto worker = std::make_unique<Worker>();
            worker->thread = std::thread([this, &started = *worker] { Serve(started); });
            workers_.push_back(std::move(worker));
            return workers_.back().get();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    void Serve(Worker& worker) {
        std::unique_lock lock(mutex_);
        for (;;) {
            worker.wake.wait(lock, [&] { return stopping_ || worker.task.task; });
            if (!worker.task.task) return;
            Assigned assigned = std::exchange(worker.task, {});
            lock.unlock();
            (*assigned.task)(assigned.index);
            assigned = {};  // what it holds is freed before the worker counts as idle
            lock.lock();
            if (stopping_) return;
            idle_.push_back(&worker);
        }
    }

    static void LockForFork() { Of().mutex_.lock(); }
    static void UnlockAfterFork() { Of().mutex_.unlock(); }
    // A child has none of the parent's threads: it starts workers of its own.
    static void ForgetWorkersInChild() {
        WorkerPool& pool = Of();
        for (auto& worker : pool.workers_) (void)worker.release();  // their threads are not in this process
        pool.workers_.clear();
        pool.idle_.clear();
        pool.mutex_.unlock();
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<Worker*> idle_;
    bool stopping_ = false;
};

// Set once the pool is gone at the program's end, for tasks handed over by
// what is destroyed after it.
std::atomic<bool> poolGone{false};

struct PoolEnd {
    ~PoolEnd() { poolGone = true; }
};

}  // namespace

size_t RunOnWorkers(size_t count, PartTask task) {
    if (poolGone || count == 0) return 0;
    static PoolEnd end;  // made before the pool, so gone after it
    std::shared_ptr<const PartTask> shared;
    try {
        shared = std::make_shared<const PartTask>(std::move(task));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return WorkerPool::Of().Run(count, shared);
}

bool RunOnWorker(std::function<void()> task) {
    try {
        return RunOnWorkers(1, [task = std::move(task)](size_t) { task(); }) == 1;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
