#pragma once

#include "library/song.h"
#include "search/search_budget.h"
#include "search/search_criteria.h"
#include "search/search_text.h"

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
    // Interpreter: PCRE2's own matcher even where the JIT is there, for tests
    // of the machines that lack it.
    enum class Engine { Jit, Interpreter };

    SearchRegex(const TSearchCriteria& criteria, const QString& searchText, Engine engine = Engine::Jit);
    ~SearchRegex();
    SearchRegex(const SearchRegex&) = delete;
    SearchRegex& operator=(const SearchRegex&) = delete;

    bool Compiled() const { return code_ != nullptr; }
    const pcre2_code_16* Code() const { return code_; }

    // Search text + settings as handed to PCRE2.
    static QString Expression(const TSearchCriteria& criteria, const QString& searchText);
    // `expression` compiled with the search's settings; null when it does
    // not compile, with PCRE2's error code and offset.
    static pcre2_code_16* Compile(const QString& expression, int* error, PCRE2_SIZE* errorOffset);

private:
    pcre2_code_16* code_ = nullptr;
};

// Runs a compiled expression on rows' search texts; one per thread, since it
// holds the match data, the JIT stack and the row buffer.
//
// Limits bound the work on one row, so a pattern that backtracks without end
// cannot stall the search; a row on which PCRE2 gives up counts as not found.
// They grow with the row's length, so an ordinary pattern matches a row of any
// length: PCRE2 counts a few steps, frames and stack bytes per character for
// a pattern such as "a(b|x)*c".
//
// With a budget, a matcher stops once the budget is spent: every row from
// then on is left out of the result, with inverse too.
class RegexMatcher {
public:
    RegexMatcher(const SearchRegex& regex, TSearchColumns columns, bool inverse, SearchBudget* budget = nullptr);
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    bool Matches(const TWideSong& song);
    // The same for the row a playlist line with these fields becomes.
    bool Matches(const PlaylistFields& fields);

private:
    bool MatchesTexts(std::span<const QStringView> texts);
    bool Found(std::span<const QStringView> texts);
    bool OutOfTime();
    void SetLimitsFor(size_t units);

    const SearchRegex& regex_;
    ColumnTexts columnTexts_;
    bool inverse_;
    SearchBudget* budget_;
    pcre2_match_data_16* matchData_ = nullptr;
    pcre2_match_context_16* context_ = nullptr;
    pcre2_jit_stack_16* jitStack_ = nullptr;
    size_t jitStackSize_ = 0;
    // Units matched since the clock was last read; starts full, so a spent
    // budget stops the search before its first row.
    size_t unitsSinceClock_;
    std::u16string rowText_;
};
