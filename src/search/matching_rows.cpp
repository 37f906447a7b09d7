#include "search/matching_rows.h"

#include "search/plain_matcher.h"
#include "search/regex_matcher.h"
#include "search/row_slices.h"

#include <algorithm>

namespace {

template <class Matcher, class... MatcherArguments>
std::vector<int> RowsMatchedBy(const TWideSongArray& songs, unsigned slices, const MatcherArguments&... arguments) {
    std::vector<std::vector<int>> found(slices);
    ForEachRowSlice(songs.size(), slices, [&](unsigned slice, size_t begin, size_t end) {
        Matcher matcher(arguments...);
        for (size_t row = begin; row < end; ++row) {
            if (matcher.Matches(songs[row])) found[slice].push_back(static_cast<int>(row));
        }
    });
    if (slices == 1) return std::move(found[0]);
    std::vector<int> rows;
    size_t total = 0;
    for (const std::vector<int>& part : found) total += part.size();
    rows.reserve(total);
    for (const std::vector<int>& part : found) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

std::vector<int> MatchingRows(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& searchText,
                              unsigned slices) {
    slices = std::max(1u, slices);
    if (!criteria.regex) return RowsMatchedBy<PlainMatcher>(songs, slices, criteria, searchText);
    const SearchRegex regex(criteria, searchText);
    return RowsMatchedBy<RegexMatcher>(songs, slices, regex, criteria.columns, criteria.inverse);
}
