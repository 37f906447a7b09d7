#include "search/song_search.h"

#include "library/length_text.h"
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "search/row_slices.h"
#include "text/language.h"

#include <algorithm>
#include <numeric>

SongSearch::SongSearch(SongStore& store) : store_(store) {
    store_.SearchAgain = [this] { SuchenClick(); };
}

SongSearch::~SongSearch() { store_.SearchAgain = nullptr; }

void SongSearch::SuchenClick() {
    // After a search the next song follows the normal playback order again.
    if (ForgetQueuedSong) ForgetQueuedSong();
    if (SearchWord.isEmpty()) {
        AlleClick();
        return;
    }
    const std::vector<int> rows =
        MatchingRows(store_.SongList, Criteria, SearchWord, RowSliceCount(store_.SongList.size()));
    const int64_t seconds = FillFoundList(rows);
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
    const unsigned slices = RowSliceCount(std::max(rows.size(), found.size()));
    // Releasing the old rows' texts is as much work as taking the new ones;
    // both run on the slices' threads.
    if (found.size() > rows.size()) {
        ForEachRowSlice(found.size() - rows.size(), slices, [&](unsigned, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) found[rows.size() + i] = TWideSong();
        });
    }
    found.resize(rows.size());
    std::vector<int64_t> seconds(slices, 0);
    ForEachRowSlice(rows.size(), slices, [&](unsigned slice, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            found[i] = songs[rows[i]];
            seconds[slice] += SecondsOfLengthText(found[i][length]).value_or(0);
        }
    });
    return std::accumulate(seconds.begin(), seconds.end(), int64_t(0));
}
