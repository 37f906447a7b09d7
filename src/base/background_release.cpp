#include "base/background_release.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// One helper thread, started with the first release and ended with the
// program; it waits while there is nothing to free.
class Releaser {
public:
    ~Releaser() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(std::shared_ptr<void> object) {
        {
            const std::lock_guard lock(mutex_);
            if (!thread_.joinable()) {
                try {
                    thread_ = std::thread([this] { Run(); });
                } catch (const std::exception&) {
                    // No helper (no memory, the limit of threads reached):
                    // the object is freed here and now.
                    ++handedOver_;
                    ++released_;
                    return;
                }
            }
            queue_.push_back(std::move(object));
            ++handedOver_;
        }
        wake_.notify_all();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        const unsigned long long target = handedOver_;
        done_.wait(lock, [&] { return released_ >= target; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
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
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<void>> queue_;
    unsigned long long handedOver_ = 0;
    unsigned long long released_ = 0;
    bool stopping_ = false;
    std::thread thread_;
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
