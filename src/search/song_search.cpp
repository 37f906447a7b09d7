#include "search/song_search.h"

#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "text/language.h"

#include <algorithm>
#include <numeric>

namespace {

// Below this many rows per part, starting a thread costs more than it saves.
constexpr size_t MinimumRowsPerPart = 16 * 1024;

}  // namespace

SongSearch::SongSearch(SongStore& store) : store_(store) {
    store_.SearchAgain = [this] { SuchenClick(); };
}

SongSearch::~SongSearch() { store_.SearchAgain = nullptr; }

void SongSearch::SuchenClick() {
    // After a search the next song follows the normal playback order again.
    if (ForgetQueuedSong) ForgetQueuedSong();
    stopped_ = false;
    if (SearchWord.isEmpty()) {
        AlleClick();
        return;
    }
    std::optional<SearchBudget> budget;
    if (TimeBudget) budget.emplace(*TimeBudget);
    const std::vector<int> rows = MatchingRows(store_.SongList, Criteria, SearchWord,
                                               ParallelParts(store_.SongList.size(), MinimumRowsPerPart),
                                               budget ? &*budget : nullptr);
    stopped_ = budget && budget->WasSpent();
    const int64_t seconds = FillFoundList(rows);
    store_.SetFoundListSeconds(seconds);
    store_.SearchMode = true;
    store_.ResetViewCount();
    store_.SetStatusText(FoundText(rows.size(), seconds));
}

void SongSearch::AlleClick() { store_.ShowAll(); }

QString SongSearch::FoundText(size_t count, int64_t seconds) {
    const QString suffix = Language::IsGerman() ? QStringLiteral(" Dateien gefunden ") : QStringLiteral(" Files Found ");
    // The total of an empty list is the empty text.
    return QString::number(count) + suffix + (count == 0 ? QString() : TotalLengthTextOfSeconds(seconds));
}

int64_t SongSearch::FillFoundList(const std::vector<int>& rows) {
    TWideSongArray& found = store_.FoundList;
    const TWideSongArray& songs = store_.SongList;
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
            found[i] = songs[rows[i]];
            seconds[part] += SecondsOfLengthText(found[i].View(length)).value_or(0);
        }
    });
    return std::accumulate(seconds.begin(), seconds.end(), int64_t(0));
}
