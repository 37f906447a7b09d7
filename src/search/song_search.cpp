#include "search/song_search.h"

#include "library/language.h"
#include "library/length_text.h"
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "search/row_slices.h"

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
    FillFoundList(rows);
    store_.SearchMode = true;
    store_.ResetViewCount();
    store_.SetStatusText(FoundText(store_.FoundList));
}

void SongSearch::AlleClick() { store_.ShowAll(); }

QString SongSearch::FoundText(const TWideSongArray& found) {
    const QString suffix = Language::IsGerman() ? QStringLiteral(" Dateien gefunden ") : QStringLiteral(" Files Found ");
    return QString::number(found.size()) + suffix + TotalLengthText(found);
}

void SongSearch::FillFoundList(const std::vector<int>& rows) {
    TWideSongArray& found = store_.FoundList;
    const TWideSongArray& songs = store_.SongList;
    found.clear();
    found.resize(rows.size());
    ForEachRowSlice(rows.size(), RowSliceCount(rows.size()), [&](unsigned, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) found[i] = songs[rows[i]];
    });
}
