/*
 * Prepares the search once, has each part of the rows tested by a matcher of its own and joins the
 * results in part order, which keeps them in row order. A stop through cancel still returns the
 * rows found so far.
 */
#include "search/matching_rows.h"

#include "base/parallel_parts.h"
#include "search/plain_matcher.h"
#include "search/regex_matcher.h"
#include "search/search_text.h"

#include <algorithm>

namespace {

// How many rows ahead the texts of the chosen columns are fetched into the
// cache: the rows' strings lie apart in memory, and waiting for them costs
// more than the matching itself.
constexpr size_t PrefetchDistance = 32;

template <class MakeMatcher>
std::vector<int> RowsMatchedBy(const TWideSongArray& songs, size_t parts, TSearchColumns columns, const SearchCancel* cancel,
                               const MakeMatcher& makeMatcher) {
    // One list for each part: threads append without a lock because none touches another's list.
    std::vector<std::vector<int>> found(parts);
    ParallelFor(parts, songs.size(), [&](size_t part, size_t begin, size_t end) {
        auto matcher = makeMatcher();
        ColumnTexts ahead(columns);
        for (size_t row = begin; row < end; ++row) {
            if (cancel && cancel->Requested()) return;
            // Looks ahead only inside this part, so the index stays below songs.size().
            if (row + PrefetchDistance < end) ahead.Prefetch(songs[row + PrefetchDistance]);
            if (matcher.Matches(songs[row])) found[part].push_back(static_cast<int>(row));
        }
    });
    // A plain return does not move an element out of a vector, so without std::move the list would
    // be copied.
    if (parts == 1) return std::move(found[0]);
    std::vector<int> rows;
    size_t total = 0;
    for (const std::vector<int>& part : found) total += part.size();
    rows.reserve(total);
    for (const std::vector<int>& part : found) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

std::vector<int> MatchingRows(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& searchText,
                              size_t parts, SearchBudget* budget, const SearchCancel* cancel) {
    parts = std::max<size_t>(1, parts);
    if (!criteria.regex) {
        const PlainMatcher prepared(criteria, searchText);
        // Copies the prepared matcher for each part, since Matches changes its buffer and
        // remembered answers.
        return RowsMatchedBy(songs, parts, criteria.columns, cancel, [&] { return prepared; });
    }
    const SearchRegex regex(criteria, searchText);
    return RowsMatchedBy(songs, parts, criteria.columns, cancel,
                         [&] { return RegexMatcher(regex, criteria.columns, criteria.inverse, budget); });
}
