#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QWidget;
class SongSearch;
class SongStore;
class StoreJobRunner;

// The searches of "Suchen beim Tippen" and of "Suchen" or Enter in the search
// bar with a word that is not empty: each runs on a worker thread over
// SongList, which the window only reads meanwhile, and its rows are put in
// on the GUI thread in one step, with what an ordinary search does after
// matching. One runs at a time; a newer word cancels it, and a result is
// shown only if no newer search was asked for, by typing or by hand (here or
// by the program's own searches, which run at once), since it started.
//
// Store work comes first: a search waits while a store job runs, and a job
// that starts, or any change of SongList, stops a running search at once
// and has it run again for the word of that moment once the change is done.
class LiveSearch : public QObject {
    Q_OBJECT
public:
    // `bar` holds the search word; while it is disabled for other work than
    // a store job, the searches asked for are dropped, as a click there would be.
    LiveSearch(SongSearch& search, SongStore& store, StoreJobRunner& jobs, QWidget& bar);
    // Waits for a running search, cancelled first.
    ~LiveSearch() override;

    // Searches the word of now as soon as nothing else runs.
    void Search();
    // Drops a running or waiting search: a search by hand replaces it.
    void Cancel();
    // A search runs on the worker (it may already be cancelled).
    bool Running() const { return run_ != nullptr; }

Q_SIGNALS:
    // The newest search's result is shown.
    void Shown();

private:
    struct Run;
    // Drops the searches asked for so far.
    void Supersede();
    void StartWhenFree();
    void StartWanted();
    void Finished(uint64_t runNumber);
    void StopReading();

    SongSearch& search_;
    SongStore& store_;
    StoreJobRunner& jobs_;
    QWidget& bar_;
    std::unique_ptr<Run> run_;
    uint64_t serial_ = 0;      // of the newest search asked for
    uint64_t runs_ = 0;        // numbers the runs, to tell a run's end from an earlier one's
    bool wanted_ = false;      // a search of the word of now is to start
    bool waitingForIdle_ = false;
};
