#pragma once

#include "library/song.h"
#include "search/search_criteria.h"

#include <QString>

#include <string>

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 16
#endif
#include <pcre2.h>

// The search text as a regular expression, compiled once per search. An
// expression that does not compile matches no row; the user is told nothing.
class SearchRegex {
public:
    SearchRegex(const TSearchCriteria& criteria, const QString& searchText);
    ~SearchRegex();
    SearchRegex(const SearchRegex&) = delete;
    SearchRegex& operator=(const SearchRegex&) = delete;

    bool Compiled() const { return code_ != nullptr; }
    const pcre2_code_16* Code() const { return code_; }

    // Search text + settings as handed to PCRE2.
    static QString Expression(const TSearchCriteria& criteria, const QString& searchText);

private:
    pcre2_code_16* code_ = nullptr;
};

// Runs a compiled expression on rows' search texts; one per thread, since it
// holds the match data and the row buffer. Limits bound the work on one row,
// so a pattern that backtracks catastrophically cannot stall the search; a row
// on which PCRE2 gives up counts as not found.
class RegexMatcher {
public:
    RegexMatcher(const SearchRegex& regex, TSearchColumns columns, bool inverse);
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    bool Matches(const TWideSong& song);

    static constexpr uint32_t MatchLimit = 100'000;
    static constexpr uint32_t DepthLimit = 10'000;
    static constexpr uint32_t HeapLimitKibibytes = 16 * 1024;

private:
    bool Found(const TWideSong& song);

    const SearchRegex& regex_;
    TSearchColumns columns_;
    bool inverse_;
    pcre2_match_data_16* matchData_ = nullptr;
    pcre2_match_context_16* context_ = nullptr;
    pcre2_jit_stack_16* jitStack_ = nullptr;
    std::u16string rowText_;
};
