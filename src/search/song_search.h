#pragma once

#include "search/search_criteria.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class SongStore;

// The search action over the playlist store: filters SongList into FoundList
// by the current criteria and search word, switches search mode on and writes
// the status line. It installs itself as the store's SearchAgain hook, so a
// refresh in search mode searches again with the criteria of that moment.
class SongSearch {
public:
    explicit SongSearch(SongStore& store);
    ~SongSearch();
    SongSearch(const SongSearch&) = delete;
    SongSearch& operator=(const SongSearch&) = delete;

    TSearchCriteria Criteria;
    // The text of the search bar's edit.
    QString SearchWord;
    // Forgets the song queued to play next; filled by the owner of playback.
    std::function<void()> ForgetQueuedSong;
    // The time a regular-expression search may take; without it (the
    // default) the search runs to its end. The window gives about a second,
    // so a pattern that backtracks on every row cannot freeze it.
    std::optional<std::chrono::milliseconds> TimeBudget;

    void SuchenClick();
    void AlleClick();
    // The last search ran out of its time budget; FoundList holds the rows
    // found until then.
    bool Stopped() const { return stopped_; }

private:
    // "3 Files Found (10min 5sec)" in the current language.
    static QString FoundText(size_t count, int64_t seconds);
    // Copies the rows of SongList into FoundList; returns their play time.
    int64_t FillFoundList(const std::vector<int>& rows);

    SongStore& store_;
    bool stopped_ = false;
};
