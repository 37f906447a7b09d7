#pragma once

#include "library/song.h"
#include "search/search_criteria.h"
#include "search/term_finder.h"

#include <QString>

#include <string>
#include <vector>

// Plain (not regular-expression) matching of one row: the terms of the search
// text, each found as a substring of the row's search text, combined by the
// word relation. Prepared once per search; one matcher per thread, since a
// matcher keeps a buffer.
class PlainMatcher {
public:
    PlainMatcher(const TSearchCriteria& criteria, const QString& searchText);

    bool Matches(const TWideSong& song);

private:
    struct Term {
        // Without the CR LF of `exact`; upper-cased unless case counts.
        QString core;
        bool exact;
        // A core holding CR or LF may span columns; it is looked for in the
        // row's whole search text, with the CR LF of `exact`.
        bool spansColumns;
        bool isEmpty;
        TermFinder coreFinder;
        TermFinder withBreaksFinder;
    };

    bool Occurs(const Term& term, const TWideSong& song);
    bool OccursInColumn(const Term& term, QStringView value) const;

    std::vector<Term> terms_;
    std::vector<SongField> fields_;
    TSearchColumns columns_;
    TWordRelation relation_;
    bool caseSensitive_;
    bool inverse_;
    std::u16string rowText_;
};
