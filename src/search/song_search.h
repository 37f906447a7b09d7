#pragma once

#include "library/song.h"
#include "search/search_cancel.h"
#include "search/search_criteria.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class SongStore;

// What a search found, built apart from the store.
struct FoundRows {
    std::vector<uint32_t> rows;  // row numbers into SongList, in its order
    int64_t seconds = 0;   // their play time
    bool stopped = false;  // the time budget ran out before every row was tested
};

// The search action over the playlist store: filters SongList into FoundList
// by the current criteria and search word, switches search mode on and writes
// the status line. It listens to the store's SearchAgain, so a refresh in
// search mode searches again with the criteria of that moment.
class SongSearch : public QObject {
    Q_OBJECT
public:
    explicit SongSearch(SongStore& store);

    TSearchCriteria Criteria;
    // The text of the search bar's edit.
    QString SearchWord;
    // The time a regular-expression search may take; without it (the
    // default) the search runs to its end. The window gives about a second,
    // so a pattern that backtracks on every row cannot freeze it.
    std::optional<std::chrono::milliseconds> TimeBudget;

    void SuchenClick();
    void AlleClick();
    // The last search ran out of its time budget; FoundList holds the rows
    // found until then.
    bool Stopped() const { return stopped_; }

    // SuchenClick in two steps, for a search while typing. The search of the
    // word (not empty) and criteria of now reads SongList only and builds
    // its rows apart, so it may run on a worker thread while the list is
    // only read; once `cancel` is requested it stops between rows, and what
    // it returns is of no use.
    std::function<FoundRows(const SearchCancel& cancel)> PrepareSearch() const;
    // On the GUI thread: puts what a search found into the store in one
    // step, as SuchenClick does after matching.
    void ShowFound(FoundRows found);
    // Counts SuchenClick and AlleClick, so a result prepared before the last
    // of them can tell that it is out of date.
    uint64_t Generation() const { return generation_; }
    // "3 Files Found (10min 5sec)" in the current language.
    static QString FoundText(size_t count, int64_t seconds);

Q_SIGNALS:
    // A new search forgets the song queued to play next.
    void ForgetQueuedSong();
    // A prepared search is about to match, emitted on its thread: tests
    // hold it there with a direct connection. A prepared search returns
    // before this search is destroyed.
    void BeforePreparedMatching(const SearchCancel& cancel) const;

private:

    SongStore& store_;
    bool stopped_ = false;
    uint64_t generation_ = 0;
};
