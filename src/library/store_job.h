#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Store work that takes long on a large playlist (reading, writing or
// sorting a million rows) runs as a StoreJob, so the window stays painted
// and answers meanwhile. A job has two steps:
//
//   work   runs on a worker thread. It may read the store, but changes
//          nothing the GUI thread can see: it builds its result apart (a
//          new list in a store of its own, a sort order, a written file).
//          It counts what it has done in its JobProgress and looks at
//          CancelRequested() now and then.
//   apply  runs on the GUI thread once the work is done, unless the job was
//          cancelled. It puts the result into the store in one step: a
//          moved or swapped list and one reset of the view's count. What it
//          swaps out of the store stays in the result and is freed in the
//          background with it.
//
// While a job runs, the GUI thread reads the store only (drawing rows,
// playing a path): the window keeps every action that would change the
// store disabled until the job is applied. In the window, StoreJobRunner
// (ui/common/store_job_runner.h) runs jobs one at a time, shows their
// progress and does that disabling; Tprog::RunStoreJob hands jobs to it.
//
// Example, a sort of the shown list:
//
//   prog.RunStoreJob(StoreJob::Make(
//       JobOnClose::Cancel,
//       [&store](JobProgress& progress) { return SongOrder(store.ShownList(), field, descending, &progress); },
//       [&store](const std::vector<uint32_t>& order) {
//           store.ApplyShownOrder(order);  // moves rows in place, no second list
//           store.ResetViewCount();
//       }));

// What the work has done (bytes or rows) of its total, for a progress bar
// that the window updates about ten times a second, and whether the window
// asked it to stop. Safe to use from both threads.
class JobProgress {
public:
    // Worker side.
    void SetTotal(int64_t total) { total_.store(total, std::memory_order_relaxed); }
    void Advance(int64_t amount) { done_.fetch_add(amount, std::memory_order_relaxed); }
    bool CancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

    // Window side. A total of 0 means not known (yet).
    int64_t Done() const { return done_.load(std::memory_order_relaxed); }
    int64_t Total() const { return total_.load(std::memory_order_relaxed); }
    void RequestCancel() { cancel_.store(true, std::memory_order_relaxed); }

private:
    std::atomic<int64_t> done_{0};
    std::atomic<int64_t> total_{0};
    std::atomic<bool> cancel_{false};
};

// What closing the window does to a running job.
enum class JobOnClose {
    Cancel,  // a read or a sort: stopped, its result dropped, the store as before
    Finish,  // a write: waited for and applied, so no file is left cut short
};

class StoreJob {
public:
    // `work` returns the result that `apply` takes; see above.
    template <class Work, class Apply>
    static std::unique_ptr<StoreJob> Make(JobOnClose onClose, Work work, Apply apply) {
        using Result = std::invoke_result_t<Work&, JobProgress&>;
        auto result = std::make_shared<std::optional<Result>>();
        return std::make_unique<StoreJob>(
            onClose, [result, work = std::move(work)](JobProgress& progress) mutable { result->emplace(work(progress)); },
            [result, apply = std::move(apply)]() mutable { apply(**result); }, result);
    }

    // The type-free form Make builds; `held` is what both steps share, freed
    // in the background after the apply step.
    StoreJob(JobOnClose onClose, std::function<void(JobProgress&)> work, std::function<void()> apply, std::shared_ptr<void> held);
    // Waits for the worker; a job that may be cancelled is asked to stop first.
    ~StoreJob();
    StoreJob(const StoreJob&) = delete;
    StoreJob& operator=(const StoreJob&) = delete;

    JobOnClose OnClose() const { return onClose_; }
    JobProgress& Progress() { return progress_; }

    // Starts the work on a worker; `done` is called there when it returns.
    void Start(std::function<void()> done);
    // Blocks until the work has returned.
    void Wait();
    // On the GUI thread, after the work: runs the apply step unless cancel
    // was asked, then frees what the job holds in the background. What the
    // work threw is thrown here instead, and nothing is applied.
    void Finish();

private:
    const JobOnClose onClose_;
    std::function<void(JobProgress&)> work_;
    std::function<void()> apply_;
    std::shared_ptr<void> held_;
    JobProgress progress_;
    std::exception_ptr failure_;
    std::future<void> worker_;
};
