#include "search/plain_matcher.h"

#include "search/search_text.h"
#include "text/simple_upper_case.h"
#include "text/wide_text.h"

#include <algorithm>

namespace {

bool StartsLine(QStringView value, qsizetype position) {
    // Before the value stands the CR LF that ends the previous line.
    return position == 0 || (position >= 2 && value[position - 2] == u'\r' && value[position - 1] == u'\n');
}

bool EndsLine(QStringView value, qsizetype end) {
    return end == value.size() || (end + 2 <= value.size() && value[end] == u'\r' && value[end + 1] == u'\n');
}

}  // namespace

PlainMatcher::PlainMatcher(const TSearchCriteria& criteria, const QString& searchText)
    : columns_(criteria.columns),
      relation_(criteria.relation),
      caseSensitive_(criteria.caseSensitive),
      inverse_(criteria.inverse) {
    const QStringList words = relation_ == wrWholeTerm ? QStringList{searchText} : WideSplit(QStringLiteral(" "), searchText);
    for (const QString& word : words) {
        const QString core = caseSensitive_ ? word : SimpleUpperCase::Of(word);
        const QString withBreaks = criteria.exact ? QStringLiteral("\r\n") + core + QStringLiteral("\r\n") : core;
        terms_.push_back({.core = core,
                          .exact = criteria.exact,
                          .spansColumns = core.contains(u'\r') || core.contains(u'\n'),
                          .isEmpty = withBreaks.isEmpty(),
                          .coreFinder = TermFinder(core, caseSensitive_),
                          .withBreaksFinder = TermFinder(withBreaks, caseSensitive_)});
    }
    for (int field = 0; field < SongFieldCount; ++field) {
        if (columns_.Contains(static_cast<SongField>(field))) fields_.push_back(static_cast<SongField>(field));
    }
}

bool PlainMatcher::Matches(const TWideSong& song) {
    const auto occurs = [&](const Term& term) { return Occurs(term, song); };
    bool found = false;
    switch (relation_) {
        case wrWholeTerm:
        case wrAll: found = std::all_of(terms_.begin(), terms_.end(), occurs); break;
        case wrAny: found = std::any_of(terms_.begin(), terms_.end(), occurs); break;
    }
    return found != inverse_;
}

bool PlainMatcher::Occurs(const Term& term, const TWideSong& song) {
    if (term.isEmpty) return false;
    if (term.spansColumns) {
        AssignSearchText(rowText_, song, columns_);
        return term.withBreaksFinder.In(rowText_) >= 0;
    }
    // A term without line breaks lies inside one column's line.
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](SongField field) { return OccursInColumn(term, song.View(field)); });
}

bool PlainMatcher::OccursInColumn(const Term& term, QStringView value) const {
    const TermFinder& finder = term.coreFinder;
    const qsizetype termLength = term.core.size();
    if (!term.exact) return finder.In(value) >= 0;
    if (value.size() == termLength) return finder.In(value) == 0;
    // Otherwise only a line of a value holding CR LF can equal the term.
    if (value.size() < termLength + 2) return false;
    for (qsizetype at = finder.In(value); at >= 0; at = finder.In(value, at + 1)) {
        if (StartsLine(value, at) && EndsLine(value, at + termLength)) return true;
    }
    return false;
}
