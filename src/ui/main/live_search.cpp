#include "ui/main/live_search.h"

#include "base/background_release.h"
#include "base/worker_pool.h"
#include "library/song_store.h"
#include "library/song_store_events.h"
#include "search/song_search.h"
#include "ui/common/error_message_box.h"
#include "ui/common/store_job_runner.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <future>
#include <optional>

struct LiveSearch::Run {
    uint64_t number = 0;
    uint64_t serial = 0;      // LiveSearch::serial_ when it started
    uint64_t generation = 0;  // SongSearch::Generation() when it started
    SearchCancel cancel;
    std::optional<FoundRows> found;
    std::exception_ptr failure;
    std::future<void> worker;

    // Waits for the worker; what it found is freed in the background.
    void Join() {
        if (worker.valid()) worker.wait();
        if (found) EmptyInBackground(found->rows);
    }
};

LiveSearch::LiveSearch(SongSearch& search, SongStore& store, StoreJobRunner& jobs, QWidget& bar)
    : QObject(&bar), search_(search), store_(store), jobs_(jobs), bar_(bar) {
    if (store_.Events()) connect(store_.Events(), &SongStoreEvents::BeforeSongListChange, this, &LiveSearch::StopReading);
    // A job's work may read the found list and its apply step change the
    // song list; BusyChanged(true) comes before the work starts.
    connect(&jobs_, &StoreJobRunner::BusyChanged, this, [this](bool busy) {
        if (busy) StopReading();
    });
}

LiveSearch::~LiveSearch() {
    if (!run_) return;
    run_->cancel.Request();
    run_->Join();
}

void LiveSearch::Search() {
    Supersede();
    wanted_ = true;
    StartWhenFree();
}

void LiveSearch::Cancel() {
    Supersede();
    wanted_ = false;
}

void LiveSearch::Supersede() {
    ++serial_;
    if (run_) run_->cancel.Request();
}

// A cancelled search still running ends first; its end starts the next.
void LiveSearch::StartWhenFree() {
    if (!wanted_ || run_ || waitingForIdle_) return;
    waitingForIdle_ = true;
    jobs_.WhenIdle([self = QPointer<LiveSearch>(this)] {
        if (!self) return;
        self->waitingForIdle_ = false;
        self->StartWanted();
    });
}

void LiveSearch::StartWanted() {
    if (!wanted_ || run_) return;
    wanted_ = false;
    if (!bar_.isEnabled()) return;
    // An empty word shows all songs, which takes no pass over the rows.
    if (search_.SearchWord.isEmpty()) {
        ShowingErrors(bar_.window(), [this] { search_.SuchenClick(); });
        Q_EMIT Shown();
        return;
    }
    run_ = std::make_unique<Run>();
    Run& run = *run_;
    run.number = ++runs_;
    run.serial = serial_;
    run.generation = search_.Generation();
    run.worker = StartOnWorker([this, &run, prepared = search_.PrepareSearch()]() mutable {
        const auto search = std::move(prepared);  // gone before the wait for the worker returns
        try {
            run.found = search(run.cancel);
        } catch (...) {
            run.failure = std::current_exception();
        }
        // The end is taken up on the GUI thread, between events; after the
        // destructor has joined, the call is dropped with this object.
        QMetaObject::invokeMethod(this, [this, number = run.number] { Finished(number); }, Qt::QueuedConnection);
    });
}

void LiveSearch::Finished(uint64_t runNumber) {
    if (!run_ || run_->number != runNumber) return;
    const std::unique_ptr<Run> run = std::move(run_);
    if (run->worker.valid()) run->worker.wait();
    if (run->serial == serial_ && run->generation == search_.Generation()) {
        ShowingErrors(bar_.window(), [&] {
            if (run->failure) std::rethrow_exception(run->failure);
            search_.ShowFound(std::move(*run->found));
            run->found.reset();
        });
        Q_EMIT Shown();
    }
    run->Join();
    StartWhenFree();
}

// Cancelling makes the worker return at its next row.
void LiveSearch::StopReading() {
    if (!run_) return;
    run_->cancel.Request();
    run_->Join();
    if (run_->serial == serial_) wanted_ = true;
    run_.reset();
    // Once the change is done: the caller is in the middle of it.
    QMetaObject::invokeMethod(this, &LiveSearch::StartWhenFree, Qt::QueuedConnection);
}
