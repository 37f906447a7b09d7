#include "base/background_release.h"

#include "base/worker_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Frees on a worker while there is something to free; the worker goes back
// to the pool when the queue is empty.
class Releaser {
public:
    // A drain still running ends first: it uses this object.
    ~Releaser() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !draining_; });
    }

    void Add(std::shared_ptr<void> object) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(object));
            ++handedOver_;
            if (draining_) return;
            draining_ = true;
        }
        // No worker (no memory, the limit of threads reached): freed here and now.
        if (!RunOnWorker([this] { Drain(); })) Drain();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        const unsigned long long target = handedOver_;
        done_.wait(lock, [&] { return released_ >= target; });
    }

private:
    void Drain() {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) {
            std::deque<std::shared_ptr<void>> batch = std::exchange(queue_, {});
            lock.unlock();
            const size_t count = batch.size();
            while (!batch.empty()) batch.pop_front();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            lock.lock();
            // Counted once the memory is back with the system, so a waiter
            // that allocates next does not hold the old and the new at once.
            released_ += count;
            done_.notify_all();
        }
        draining_ = false;
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<void>> queue_;
    unsigned long long handedOver_ = 0;
    unsigned long long released_ = 0;
    bool draining_ = false;
};

Releaser& TheReleaser() {
    static Releaser releaser;
    return releaser;
}

}  // namespace

void ReleaseInBackground(std::shared_ptr<void> object) {
    if (object) TheReleaser().Add(std::move(object));
}

void WaitForBackgroundReleases() { TheReleaser().Wait(); }
