#include "search/song_search.h"

#include "base/background_release.h"
#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "text/language.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Below this many rows per part, starting a thread costs more than it saves.
constexpr size_t MinimumRowsPerPart = 16 * 1024;

// The rows of `songs` that match, copied into `found`, whose rows are
// overwritten where it has some already.
FoundRows FindRows(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& word,
                   std::optional<std::chrono::milliseconds> timeBudget, TWideSongArray found, const SearchCancel* cancel) {
    std::optional<SearchBudget> budget;
    if (timeBudget) budget.emplace(*timeBudget);
    const std::vector<int> rows = MatchingRows(songs, criteria, word, ParallelParts(songs.size(), MinimumRowsPerPart),
                                               budget ? &*budget : nullptr, cancel);
    const size_t parts = ParallelParts(std::max(rows.size(), found.size()), MinimumRowsPerPart);
    // Releasing the old rows' texts is as much work as taking the new ones;
    // both run on the parts' threads.
    if (found.size() > rows.size()) {
        ParallelFor(parts, found.size() - rows.size(), [&](size_t, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) found[rows.size() + i] = TWideSong();
        });
    }
    found.resize(rows.size());
    std::vector<int64_t> seconds(parts, 0);
    ParallelFor(parts, rows.size(), [&](size_t part, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            if (cancel && cancel->Requested()) return;
            found[i] = songs[rows[i]];
            seconds[part] += SecondsOfLengthText(found[i].View(length)).value_or(0);
        }
    });
    return {std::move(found), std::accumulate(seconds.begin(), seconds.end(), int64_t(0)), budget && budget->WasSpent()};
}

}  // namespace

SongSearch::SongSearch(SongStore& store) : store_(store) {
    store_.SearchAgain = [this] { SuchenClick(); };
}

SongSearch::~SongSearch() { store_.SearchAgain = nullptr; }

void SongSearch::SuchenClick() {
    ++generation_;
    if (SearchWord.isEmpty()) {
        if (ForgetQueuedSong) ForgetQueuedSong();
        stopped_ = false;
        AlleClick();
        return;
    }
    // The last result's rows are overwritten, so the window holds no second list.
    ShowFound(FindRows(store_.SongList, Criteria, SearchWord, TimeBudget, std::move(store_.FoundList), nullptr));
}

void SongSearch::AlleClick() {
    ++generation_;
    store_.ShowAll();
}

std::function<FoundRows(const SearchCancel&)> SongSearch::PrepareSearch() const {
    return [&songs = store_.SongList, criteria = Criteria, word = SearchWord, timeBudget = TimeBudget,
            hold = BeforePreparedMatching](const SearchCancel& cancel) {
        if (hold) hold(cancel);
        return FindRows(songs, criteria, word, timeBudget, {}, &cancel);
    };
}

void SongSearch::ShowFound(FoundRows found) {
    // After a search the next song follows the normal playback order again.
    if (ForgetQueuedSong) ForgetQueuedSong();
    stopped_ = found.stopped;
    store_.FoundList.swap(found.rows);
    EmptyInBackground(found.rows);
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
