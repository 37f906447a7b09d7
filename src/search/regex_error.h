#pragma once

#include "search/search_criteria.h"

#include <QString>

#include <optional>

// Why a search word does not compile as the search's regular expression:
// PCRE2's error code and English reason, and the offset in the word (UTF-16
// units) where PCRE2 stopped reading it.
struct SearchRegexError {
    int code = 0;
    QString reason;
    qsizetype offset = 0;
};

// The German reason of the errors a user typing a word meets; empty for
// the rest, whose English reason would read oddly in a German sentence.
QString GermanRegexReason(int code);

// The error of the expression a search under `criteria` makes of
// `searchText`; nullopt when it compiles, when regex is off or the word is
// empty (which shows all songs).
std::optional<SearchRegexError> SearchRegexErrorOf(const TSearchCriteria& criteria, const QString& searchText);
