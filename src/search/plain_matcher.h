#pragma once

#include "library/playlist_lines.h"
#include "library/song.h"
#include "search/search_criteria.h"
#include "search/search_text.h"
#include "search/term_finder.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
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
    // The same for the row a playlist line with these fields becomes.
    bool Matches(const PlaylistFields& fields);
    // A term that the playlist line of every row this matches holds (what
    // lies in a column lies in its line), so a line without it needs no
    // closer look; null when there is none (inverse, one word of several
    // enough, a term across columns).
    const TermFinder* TermOfEveryMatch() const;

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
        // By chosen column: the id of the repeated field's text the term was
        // last looked for in, and whether it was found there. Neighbouring
        // rows mostly share these texts, so the answer is mostly known.
        std::array<uint32_t, SongFieldCount> seenIds{};
        std::array<bool, SongFieldCount> foundInSeen{};
    };

    // `byIds`: the texts are a row's, read by ColumnTexts with their ids.
    bool MatchesTexts(std::span<const QStringView> texts, bool byIds);
    bool Occurs(Term& term, std::span<const QStringView> texts, bool byIds);
    bool OccursInChosenColumn(Term& term, size_t column, QStringView value) const;
    bool OccursInColumn(const Term& term, QStringView value) const;

    std::vector<Term> terms_;
    ColumnTexts columnTexts_;
    TWordRelation relation_;
    bool caseSensitive_;
    bool inverse_;
    std::u16string rowText_;
};
