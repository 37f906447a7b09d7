/*
 * Runs store jobs for a window, one after the other. Run starts or queues a job, Start locks the
 * guarded controls and sets it going, and its end comes back through the event loop to Finished,
 * which applies the result and takes up what waits. Jobs and plain commands share one queue, which
 * keeps their order. Once closing_ is set, nothing new starts.
 */
#include "ui/common/store_job_runner.h"

#include "library/store_job.h"
#include "ui/common/error_message_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int BarSteps = 1000;

}  // namespace

StoreJobRunner::StoreJobRunner(QProgressBar& bar, QWidget& window) : QObject(&window), bar_(bar), window_(window) {
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(ProgressIntervalMs);
    connect(progressTimer_, &QTimer::timeout, this, &StoreJobRunner::ShowProgress);
    bar_.setRange(0, BarSteps);
    bar_.hide();
    jobcancel = new QAction(&window_);
    jobcancel->setObjectName(QStringLiteral("jobcancel"));
    jobcancel->setShortcut(QKeySequence(Qt::Key_Escape));
    jobcancel->setEnabled(false);
    window_.addAction(jobcancel);
    connect(jobcancel, &QAction::triggered, this, &StoreJobRunner::CancelRunning);
}

void StoreJobRunner::CancelRunning() {
    // This only asks; the job stays current until its end arrives and Apply has run.
    if (job_ && job_->OnClose() == JobOnClose::Cancel) job_->Progress().RequestCancel();
}

// Defined here because destroying the unique_ptr needs the complete StoreJob, which the header
// only declares.
StoreJobRunner::~StoreJobRunner() = default;

void StoreJobRunner::Run(std::unique_ptr<StoreJob> job) {
    if (!job) return;
    if (Busy() || !waiting_.empty()) {
        // std::function must be copyable and a unique_ptr is not, so the job travels in a
        // shared_ptr.
        auto waitingJob = std::make_shared<std::unique_ptr<StoreJob>>(std::move(job));
        waiting_.push_back([this, waitingJob] { Start(std::move(*waitingJob)); });
        return;
    }
    Start(std::move(job));
}

void StoreJobRunner::WhenIdle(std::function<void()> command) {
    if (closing_) return;
    if (Busy() || !waiting_.empty()) {
        waiting_.push_back(std::move(command));
        return;
    }
    command();
}

void StoreJobRunner::Start(std::unique_ptr<StoreJob> job) {
    if (closing_) return;
    job_ = std::move(job);
    const unsigned serial = ++serial_;
    SetGuardedEnabled(false);
    jobcancel->setEnabled(job_->OnClose() == JobOnClose::Cancel);
    running_.start();
    progressTimer_->start();
    Q_EMIT BusyChanged(true);
    // The worker's end is taken up on this thread, between events.
    job_->Start([this, serial] { QMetaObject::invokeMethod(this, [this, serial] { Finished(serial); }, Qt::QueuedConnection); });
}

void StoreJobRunner::Finished(unsigned serial) {
    // An end message can arrive late: one with serial 3 is ignored while job 4 runs.
    if (!job_ || serial != serial_) return;
    Apply();
    RunWaiting();
}

void StoreJobRunner::Apply() {
    progressTimer_->stop();
    bar_.hide();
    // job_ is still set during Finish, so a job handed to Run from there is queued, not started
    // inside this one. Errors are caught here so that the controls below are unlocked after a
    // failure too.
    ShowingErrors(&window_, [this] { job_->Finish(); });
    job_.reset();
    jobcancel->setEnabled(false);
    SetGuardedEnabled(true);
    Q_EMIT BusyChanged(false);
}

void StoreJobRunner::RunWaiting() {
    // Stops as soon as a command starts a job; that job's Finished takes up the rest.
    while (!Busy() && !waiting_.empty() && !closing_) {
        const std::function<void()> command = std::move(waiting_.front());
        waiting_.pop_front();
        command();
    }
}

void StoreJobRunner::FinishForClose() {
    closing_ = true;
    waiting_.clear();
    if (!job_) return;
    if (job_->OnClose() == JobOnClose::Cancel) job_->Progress().RequestCancel();
    // Blocks this thread until the worker ends. The end message still in the event queue then
    // finds no job_ and does nothing.
    job_->Wait();
    Apply();
}

std::shared_ptr<void> StoreJobRunner::Hold() {
    // Only the token's lifetime counts, not its value.
    auto token = std::make_shared<char>();
    std::erase_if(holds_, [](const std::weak_ptr<void>& hold) { return hold.expired(); });
    holds_.push_back(token);
    return token;
}

void StoreJobRunner::WaitUntilIdle() {
    const auto held = [this] {
        return std::any_of(holds_.begin(), holds_.end(), [](const std::weak_ptr<void>& hold) { return !hold.expired(); });
    };
    while (Busy() || !waiting_.empty() || held()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void StoreJobRunner::ShowProgress() {
    if (!job_ || running_.elapsed() < ProgressDelayMs) return;
    const int64_t total = job_->Progress().Total();
    if (total <= 0) {
        bar_.setRange(0, 0);  // moving to and fro: no total known
    } else {
        bar_.setRange(0, BarSteps);
        // 30 of 120 gives 30 * 1000 / 120 = 250 steps; a count beyond the total is held at the
        // full bar.
        bar_.setValue(static_cast<int>(std::min<int64_t>(job_->Progress().Done(), total) * BarSteps / total));
    }
    bar_.show();
}

void StoreJobRunner::Guard(QAction& action) { guardedActions_.emplace_back(&action, true); }

void StoreJobRunner::Guard(QWidget& widget) { guardedWidgets_.emplace_back(&widget, true); }

// Locking notes each state and unlocking enables only what was enabled before. Two locks in a row
// would overwrite the notes with "disabled", so each lock needs its unlock first.
void StoreJobRunner::SetGuardedEnabled(bool enabled) {
    for (auto& [action, wasEnabled] : guardedActions_) {
        // The QPointer is null once the guarded object has been deleted.
        if (!action) continue;
        if (!enabled) wasEnabled = action->isEnabled();
        if (wasEnabled) action->setEnabled(enabled);
    }
    for (auto& [widget, wasEnabled] : guardedWidgets_) {
        if (!widget) continue;
        // Its own state, whatever its parents' is.
        if (!enabled) wasEnabled = !widget->testAttribute(Qt::WA_ForceDisabled);
        if (wasEnabled) widget->setEnabled(enabled);
    }
}
