/*
 * Runs a job's work on a worker, keeps what it throws, and lets Finish wait, then apply the result
 * or throw the failure again. The worker writes failure_ before its future becomes ready, so
 * Finish reads it without a lock once Wait has returned.
 */
#include "library/store_job.h"

#include "base/background_release.h"
#include "base/worker_pool.h"

#include <exception>

StoreJob::StoreJob(JobOnClose onClose, std::function<void(JobProgress&)> work, std::function<void()> apply, std::shared_ptr<void> held)
    : onClose_(onClose), work_(std::move(work)), apply_(std::move(apply)), held_(std::move(held)) {}

StoreJob::~StoreJob() {
    if (onClose_ == JobOnClose::Cancel) progress_.RequestCancel();
    // The worker uses this object's members through `this`, so they must stay until it has
    // returned.
    Wait();
}

void StoreJob::Start(std::function<void()> done) {
    const auto run = [this](const std::function<void()>& finished) {
        try {
            work_(progress_);
        } catch (...) {
            // Kept rather than let out, so that `finished` is still called after a failure.
            failure_ = std::current_exception();
        }
        if (finished) finished();
    };
    // Without a worker to be had (no memory, the limit of threads reached)
    // the work runs here, and Finish reports how it went.
    worker_ = StartOnWorker([run, done = std::move(done)]() mutable {
        const std::function<void()> finished = std::move(done);  // gone before Wait returns
        run(finished);
    });
}

void StoreJob::Wait() {
    if (worker_.valid()) worker_.wait();
}

void StoreJob::Finish() {
    Wait();
    struct Leftovers {
        std::function<void(JobProgress&)> work;
        std::function<void()> apply;
        std::shared_ptr<void> held;
    };
    const auto release = [this] {
        ReleaseInBackground(std::make_shared<Leftovers>(Leftovers{std::move(work_), std::move(apply_), std::move(held_)}));
    };
    if (failure_) {
        // Released before the throw, as nothing after it runs.
        release();
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    if (!progress_.CancelRequested() && apply_) apply_();
    release();
}
