/*
 * Filters the store's SongList by the current word and criteria and shows the result as FoundList.
 * FindRows does the matching and adds up the play time without touching the store's found list;
 * ShowFound then writes rows, total, search mode and status text together. SuchenClick runs both
 * in turn, while PrepareSearch wraps only the first half, so its caller must hand the result to
 * ShowFound.
 */
#include "search/song_search.h"

#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "library/song_store_events.h"
#include "search/matching_rows.h"
#include "text/language.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Even at the cheapest row work such a part takes 0.16 ms, against the 10-40 us
// another part costs the pass (base/parallel_parts.h).
constexpr size_t MinimumRowsPerPart = 16 * 1024;

// The rows of `songs` that match, by number, and their play time.
FoundRows FindRows(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& word,
                   std::optional<std::chrono::milliseconds> timeBudget, const SearchCancel* cancel) {
    std::optional<SearchBudget> budget;
    if (timeBudget) budget.emplace(*timeBudget);
    const std::vector<int> matching = MatchingRows(songs, criteria, word, ParallelParts(songs.size(), MinimumRowsPerPart),
                                                   budget ? &*budget : nullptr, cancel);
    std::vector<uint32_t> rows(matching.begin(), matching.end());
    const size_t parts = ParallelParts(rows.size(), MinimumRowsPerPart);
    // Each part adds to its own element, so the threads need no lock; the elements are summed once
    // all parts are done.
    std::vector<int64_t> seconds(parts, 0);
    ParallelFor(parts, rows.size(), [&](size_t part, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            if (cancel && cancel->Requested()) return;
            // A length text that gives no seconds counts as 0, so the row stays in the result.
            seconds[part] += SecondsOfLengthText(songs[rows[i]].View(length)).value_or(0);
        }
    });
    // WasSpent does not read the clock: a deadline that passes only while the play times are added
    // up does not mark the search as stopped.
    return {std::move(rows), std::accumulate(seconds.begin(), seconds.end(), int64_t(0)), budget && budget->WasSpent()};
}

}  // namespace

SongSearch::SongSearch(SongStore& store) : store_(store) {
    if (store_.Events()) connect(store_.Events(), &SongStoreEvents::SearchAgain, this, &SongSearch::SuchenClick);
}

void SongSearch::SuchenClick() {
    // An empty word raises the count twice, here and in AlleClick, so compare generations for
    // equality only.
    ++generation_;
    if (SearchWord.isEmpty()) {
        Q_EMIT ForgetQueuedSong();
        stopped_ = false;
        AlleClick();
        return;
    }
    ShowFound(FindRows(store_.SongList, Criteria, SearchWord, TimeBudget, nullptr));
}

void SongSearch::AlleClick() {
    ++generation_;
    store_.ShowAll();
}

std::function<FoundRows(const SearchCancel&)> SongSearch::PrepareSearch() const {
    // Criteria, word and budget are copied, so later edits do not reach a running search. The song
    // list and this object are only referred to and must outlive the call.
    return [this, &songs = store_.SongList, criteria = Criteria, word = SearchWord, timeBudget = TimeBudget](const SearchCancel& cancel) {
        Q_EMIT BeforePreparedMatching(cancel);
        return FindRows(songs, criteria, word, timeBudget, &cancel);
    };
}

void SongSearch::ShowFound(FoundRows found) {
    // After a search the next song follows the normal playback order again.
    Q_EMIT ForgetQueuedSong();
    stopped_ = found.stopped;
    store_.FoundList.SetRows(std::move(found.rows));
    store_.SetFoundListSeconds(found.seconds);
    store_.SearchMode = true;
    store_.ResetViewCount();
    store_.SetStatusText(FoundText(store_.FoundList.size(), found.seconds));
}

QString SongSearch::FoundText(size_t count, int64_t seconds) {
    const QString suffix = Language::IsGerman() ? QStringLiteral(" Dateien gefunden ") : QStringLiteral(" Files Found ");
    // The total of an empty list is the empty text.
    return QString::number(count) + suffix + (count == 0 ? QString() : TotalLengthTextOfSeconds(seconds));
}
