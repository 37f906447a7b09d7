/*
 * Searches for the songs that share one column's value with a row or a file. QuickSearchValue gets
 * the value, and RunQuickSearch puts it into the search with criteria of its own, runs it and lets
 * CriteriaKept restore the earlier criteria. SearchWord is not put back.
 */
#include "search/quick_search.h"

#include "library/length_text.h"
#include "search/song_search.h"
#include "tags/audio_info.h"
#include "text/path_names.h"

namespace {

constexpr int FolderColumn = 7;

// The criteria are put back however the search ends.
class CriteriaKept {
public:
    explicit CriteriaKept(TSearchCriteria& criteria) : criteria_(criteria), kept_(criteria) {}
    ~CriteriaKept() { criteria_ = kept_; }
    CriteriaKept(const CriteriaKept&) = delete;
    CriteriaKept& operator=(const CriteriaKept&) = delete;

private:
    TSearchCriteria& criteria_;
    const TSearchCriteria kept_;
};

}  // namespace

QString FolderOfPath(const QString& storedPath) {
    return storedPath.left(storedPath.size() - PathNames::StoredFileName(storedPath).size());
}

QString QuickSearchValue(const TWideSong& row, int column) {
    return column == FolderColumn ? FolderOfPath(row[path]) : row[column];
}

QString QuickSearchValue(const TAudioInfo& info, const QString& path, int column) {
    switch (column) {
    case artist: return info.Artist;
    case title: return info.Title;
    case length: return LengthText(info.Seconds);
    case album: return info.Album;
    case track: return info.Track;
    case year: return info.Year;
    case genre: return info.Genre;
    default: return FolderOfPath(path);
    }
}

void RunQuickSearch(SongSearch& search, int column, const QString& value) {
    const CriteriaKept kept(search.Criteria);
    const bool folder = column == FolderColumn;
    // Without regex, a folder is looked for as a part of the path, so songs in its subfolders are
    // found too, while other columns must hold the value as a whole line. The regex setting is
    // read from the old criteria before the assignment replaces them.
    search.Criteria = TSearchCriteria{
        .columns = {folder ? path : static_cast<SongField>(column)},
        .caseSensitive = false,
        .exact = !folder,
        .inverse = false,
        .relation = wrWholeTerm,
        .regex = search.Criteria.regex,
    };
    search.SearchWord = value;
    search.SuchenClick();
}
