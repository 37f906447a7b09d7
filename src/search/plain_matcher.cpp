/*
 * Tests songs against search terms that are prepared once, in the constructor. Each term is looked
 * for in the chosen columns, the relation joins the answers, and the inverse flag flips the result
 * last. Stored songs also carry ids for repeated column texts, which let a term reuse its last
 * answer; playlist fields are searched directly. Matching changes these remembered answers and the
 * shared row buffer, so two threads must not use one matcher at once.
 */
#include "search/plain_matcher.h"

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
    : columnTexts_(criteria.columns),
      relation_(criteria.relation),
      caseSensitive_(criteria.caseSensitive),
      inverse_(criteria.inverse) {
    // A whole term keeps its spaces; otherwise each word becomes a term of its own.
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
        // Id 0 is the empty text.
        terms_.back().foundInSeen.fill(OccursInColumn(terms_.back(), {}));
    }
}

bool PlainMatcher::Matches(const TWideSong& song) { return MatchesTexts(columnTexts_.Of(song), true); }

bool PlainMatcher::Matches(const PlaylistFields& fields) { return MatchesTexts(columnTexts_.Of(fields), false); }

bool PlainMatcher::MatchesTexts(std::span<const QStringView> texts, bool byIds) {
    const auto occurs = [&](Term& term) { return Occurs(term, texts, byIds); };
    bool found = false;
    switch (relation_) {
        case wrWholeTerm:
        // Without terms, all_of is true and any_of is false, before the inverse is applied.
        case wrAll: found = std::all_of(terms_.begin(), terms_.end(), occurs); break;
        case wrAny: found = std::any_of(terms_.begin(), terms_.end(), occurs); break;
    }
    return found != inverse_;
}

// Gives a finder whose text every matching song must contain, so a miss rules a line out but a hit
// proves nothing yet. Null means no such term exists: an inverse search matches by absence, and
// with several "any" terms each may be the missing one. The pointer leads into terms_ and lives no
// longer than the matcher.
const TermFinder* PlainMatcher::TermOfEveryMatch() const {
    if (inverse_ || (relation_ == wrAny && terms_.size() > 1)) return nullptr;
    // With every term needed, the longest lets the fewest lines through. A
    // low surrogate's upper case depends on the unit before it, which in
    // the line is not the column's.
    const Term* longest = nullptr;
    for (const Term& term : terms_) {
        if (term.isEmpty || term.spansColumns || term.core.isEmpty() || term.core.front().isLowSurrogate()) continue;
        if (!longest || term.core.size() > longest->core.size()) longest = &term;
    }
    return longest ? &longest->coreFinder : nullptr;
}

bool PlainMatcher::Occurs(Term& term, std::span<const QStringView> texts, bool byIds) {
    // An empty term fails here, so it sinks an "all" search. An exact one still has its line
    // breaks and does not count as empty.
    if (term.isEmpty) return false;
    // Such a term can run from one column into the next, so it needs the joined text of the row.
    if (term.spansColumns) {
        AssignSearchText(rowText_, texts);
        return term.withBreaksFinder.In(rowText_) >= 0;
    }
    // A term without line breaks lies inside one column's line.
    for (size_t column = 0; column < texts.size(); ++column) {
        if (byIds ? OccursInChosenColumn(term, column, texts[column]) : OccursInColumn(term, texts[column])) return true;
    }
    return false;
}

bool PlainMatcher::OccursInChosenColumn(Term& term, size_t column, QStringView value) const {
    if (!columnTexts_.IsRepeated(column)) return OccursInColumn(term, value);
    const uint32_t id = columnTexts_.Id(column);
    // Only the last id of each column is remembered, which pays off when neighbouring rows share a
    // text. The id and its answer must change together.
    if (id != term.seenIds[column]) {
        term.seenIds[column] = id;
        term.foundInSeen[column] = OccursInColumn(term, value);
    }
    return term.foundInSeen[column];
}

bool PlainMatcher::OccursInColumn(const Term& term, QStringView value) const {
    const TermFinder& finder = term.coreFinder;
    const qsizetype termLength = term.core.size();
    if (!term.exact) return finder.In(value) >= 0;
    // At equal length the term must be the whole value. One unit more cannot match, as a further
    // line needs its CR LF as well.
    if (value.size() == termLength) return finder.In(value) == 0;
    // Otherwise only a line of a value holding CR LF can equal the term.
    if (value.size() < termLength + 2) return false;
    // A hit inside a line must not end the search: for "AB" in "XAB\r\nAB" the hit at 1 starts no
    // line, but the one at 5 does and reaches the end.
    for (qsizetype at = finder.In(value); at >= 0; at = finder.In(value, at + 1)) {
        if (StartsLine(value, at) && EndsLine(value, at + termLength)) return true;
    }
    return false;
}
