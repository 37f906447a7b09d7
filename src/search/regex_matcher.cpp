#include "search/regex_matcher.h"

#include "search/regex_line_anchors.h"
#include "search/regex_tables.h"

#include <algorithm>

namespace {

// The settings the search relies on: letter case ignored unless "(?-i)"
// switches it on, "^"/"$" at every line break (as WithLineAnchors writes them
// out), "." across line breaks, lazy quantifiers. Every UTF-16 unit is one
// character, so case folding and \w are exactly what the tables say; a
// pattern cannot switch that off.
constexpr uint32_t CompileOptions = PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_DOTALL | PCRE2_UNGREEDY |
                                    PCRE2_NEVER_UTF | PCRE2_NEVER_UCP;

// The limits for a row of n UTF-16 units: base + n * per unit. The match and
// depth limits hold for each start position PCRE2 tries.
constexpr uint32_t MatchLimitBase = 100'000;
constexpr uint32_t MatchLimitPerUnit = 8;
constexpr uint32_t DepthLimitBase = 10'000;
constexpr uint32_t DepthLimitPerUnit = 2;
constexpr uint32_t HeapLimitBaseKibibytes = 16 * 1024;
constexpr uint32_t HeapBytesPerUnit = 512;
constexpr size_t JitStackBase = 1024 * 1024;
constexpr size_t JitStackBytesPerUnit = 64;
constexpr size_t JitStackStart = 32 * 1024;
// The clock is read after this many units of row text, or after a row on
// which PCRE2 gave up: about a tenth of a millisecond of ordinary matching.
constexpr size_t UnitsBetweenClockReadings = 64 * 1024;

uint32_t Limit(uint64_t base, uint64_t perUnit, size_t units) {
    return static_cast<uint32_t>(std::min<uint64_t>(base + perUnit * units, UINT32_MAX));
}

}  // namespace

QString SearchRegex::Expression(const TSearchCriteria& criteria, const QString& searchText) {
    QString expression = criteria.exact ? QStringLiteral("^") + searchText + QStringLiteral("$") : searchText;
    if (criteria.caseSensitive) expression.prepend(QStringLiteral("(?-i)"));
    return expression;
}

pcre2_code_16* SearchRegex::Compile(const QString& expression, int* error, PCRE2_SIZE* errorOffset) {
    pcre2_compile_context_16* context = pcre2_compile_context_create_16(nullptr);
    if (context == nullptr) return nullptr;
    pcre2_set_character_tables_16(context, SearchRegexTables());
    pcre2_set_newline_16(context, PCRE2_NEWLINE_ANY);
    pcre2_code_16* code = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(expression.utf16()),
                                           static_cast<PCRE2_SIZE>(expression.size()), CompileOptions, error, errorOffset, context);
    pcre2_compile_context_free_16(context);
    return code;
}

SearchRegex::SearchRegex(const TSearchCriteria& criteria, const QString& searchText, Engine engine) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = Compile(WithLineAnchors(Expression(criteria, searchText)), &error, &errorOffset);
    // Without JIT (not built, out of memory) the interpreter runs the same expression.
    if (code_ != nullptr && engine == Engine::Jit) pcre2_jit_compile_16(code_, PCRE2_JIT_COMPLETE);
}

SearchRegex::~SearchRegex() { pcre2_code_free_16(code_); }

RegexMatcher::RegexMatcher(const SearchRegex& regex, TSearchColumns columns, bool inverse, SearchBudget* budget)
    : regex_(regex), columnTexts_(columns), inverse_(inverse), budget_(budget), unitsSinceClock_(UnitsBetweenClockReadings) {
    if (!regex_.Compiled()) return;
    matchData_ = pcre2_match_data_create_16(1, nullptr);
    context_ = pcre2_match_context_create_16(nullptr);
}

RegexMatcher::~RegexMatcher() {
    pcre2_jit_stack_free_16(jitStack_);
    pcre2_match_context_free_16(context_);
    pcre2_match_data_free_16(matchData_);
}

bool RegexMatcher::Matches(const TWideSong& song) { return MatchesTexts(columnTexts_.Of(song)); }

bool RegexMatcher::Matches(const PlaylistFields& fields) { return MatchesTexts(columnTexts_.Of(fields)); }

bool RegexMatcher::MatchesTexts(std::span<const QStringView> texts) {
    if (budget_ != nullptr && OutOfTime()) return false;
    return Found(texts) != inverse_;
}

bool RegexMatcher::OutOfTime() {
    if (budget_->WasSpent()) return true;
    if (unitsSinceClock_ < UnitsBetweenClockReadings) return false;
    unitsSinceClock_ = 0;
    return budget_->Spent();
}

void RegexMatcher::SetLimitsFor(size_t units) {
    pcre2_set_match_limit_16(context_, Limit(MatchLimitBase, MatchLimitPerUnit, units));
    pcre2_set_depth_limit_16(context_, Limit(DepthLimitBase, DepthLimitPerUnit, units));
    pcre2_set_heap_limit_16(context_, Limit(HeapLimitBaseKibibytes, 1, units * HeapBytesPerUnit / 1024));
    const size_t stackSize = JitStackBase + JitStackBytesPerUnit * units;
    if (stackSize <= jitStackSize_) return;
    // Grown for the longest row so far, doubled so a list of ever longer rows
    // makes few new stacks. Only the pages a match touches are used.
    pcre2_jit_stack_free_16(jitStack_);
    jitStackSize_ = std::max(stackSize, 2 * jitStackSize_);
    jitStack_ = pcre2_jit_stack_create_16(JitStackStart, jitStackSize_, nullptr);
    if (jitStack_ == nullptr) jitStackSize_ = 0;
    pcre2_jit_stack_assign_16(context_, nullptr, jitStack_);
}

bool RegexMatcher::Found(std::span<const QStringView> texts) {
    if (matchData_ == nullptr || context_ == nullptr) return false;
    AssignSearchText(rowText_, texts);
    SetLimitsFor(rowText_.size());
    const int result = pcre2_match_16(regex_.Code(), reinterpret_cast<PCRE2_SPTR16>(rowText_.data()), rowText_.size(), 0, 0,
                                      matchData_, context_);
    unitsSinceClock_ += result < 0 && result != PCRE2_ERROR_NOMATCH ? UnitsBetweenClockReadings : rowText_.size();
    // 0 is a match whose groups did not fit the one-pair match data.
    return result >= 0;
}
