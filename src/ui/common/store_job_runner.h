#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QProgressBar;
class QTimer;
class QWidget;
class StoreJob;

// Runs the main window's store jobs (library/store_job.h), one at a time,
// in the order they come. While a job runs, the actions and controls
// guarded here (everything that would change the store) are disabled; the
// list stays browsable and playback goes on. A job that takes longer than
// half a second shows its progress in the bottom panel's bar, updated ten
// times a second. Errors thrown by a job's steps are shown over the window.
//
// Give each store-changing action of a new window part to Guard, run its
// long work through Run (Tprog::RunStoreJob), and make whatever must come
// after a job in order (the next command-line argument, say) a WhenIdle
// command, or start it from the job's apply step with Run.
class StoreJobRunner : public QObject {
    Q_OBJECT
public:
    StoreJobRunner(QProgressBar& bar, QWidget& window);
    // Cancels a running read or sort, waits for a running write; applies nothing.
    ~StoreJobRunner() override;

    bool Busy() const { return job_ != nullptr; }
    // Starts the job now, or after the jobs and commands already waiting.
    // A null job is nothing to do.
    void Run(std::unique_ptr<StoreJob> job);
    // Runs `command` now when nothing runs or waits, otherwise in turn.
    void WhenIdle(std::function<void()> command);
    // Disabled while a job runs; afterwards back as it was.
    void Guard(QAction& action);
    void Guard(QWidget& widget);
    // Escape, or a caller: stops a running job that may be stopped (a read,
    // a sort, a check of files) and applies nothing; a write goes on.
    void CancelRunning();
    // The window closes: a running read or sort is cancelled and leaves the
    // store as it was; a running write is waited for and applied, so no file
    // is left cut short. Nothing that waits starts any more.
    void FinishForClose();
    // Keeps WaitUntilIdle waiting while the token lives: for work that is to
    // come later (once the window is painted, say).
    std::shared_ptr<void> Hold();
    // Runs the event loop until nothing runs, waits or is held (tests,
    // benchmarks).
    void WaitUntilIdle();

    // Work shorter than this shows no progress.
    static constexpr int ProgressDelayMs = 500;
    static constexpr int ProgressIntervalMs = 100;

Q_SIGNALS:
    // True comes before a job's work starts, false after its apply step.
    void BusyChanged(bool busy);

private:
    void Start(std::unique_ptr<StoreJob> job);
    void Finished(unsigned serial);
    void Apply();
    void ShowProgress();
    void SetGuardedEnabled(bool enabled);
    void RunWaiting();

    QProgressBar& bar_;
    QWidget& window_;
    QTimer* progressTimer_ = nullptr;
    QAction* jobcancel = nullptr;  // Escape while a job that may be stopped runs
    QElapsedTimer running_;
    std::unique_ptr<StoreJob> job_;
    unsigned serial_ = 0;  // tells the finish of the current job from a stale one
    std::deque<std::function<void()>> waiting_;
    std::vector<std::weak_ptr<void>> holds_;
    bool closing_ = false;
    // Each with whether it was enabled when the running job started.
    std::vector<std::pair<QPointer<QAction>, bool>> guardedActions_;
    std::vector<std::pair<QPointer<QWidget>, bool>> guardedWidgets_;
};
