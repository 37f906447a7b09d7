#include "search/regex_matcher.h"

#include "search/regex_tables.h"
#include "search/search_text.h"

namespace {

// The settings the search relies on: letter case ignored unless "(?-i)"
// switches it on, "^"/"$" at every line break, "." across line breaks, lazy
// quantifiers. Every UTF-16 unit is one character, so case folding and \w
// are exactly what the tables say; a pattern cannot switch that off.
constexpr uint32_t CompileOptions = PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_DOTALL | PCRE2_UNGREEDY |
                                    PCRE2_NEVER_UTF | PCRE2_NEVER_UCP;

constexpr size_t JitStackStart = 32 * 1024;
constexpr size_t JitStackMax = 1024 * 1024;

}  // namespace

QString SearchRegex::Expression(const TSearchCriteria& criteria, const QString& searchText) {
    QString expression = criteria.exact ? QStringLiteral("^") + searchText + QStringLiteral("$") : searchText;
    if (criteria.caseSensitive) expression.prepend(QStringLiteral("(?-i)"));
    return expression;
}

SearchRegex::SearchRegex(const TSearchCriteria& criteria, const QString& searchText) {
    const QString expression = Expression(criteria, searchText);
    pcre2_compile_context_16* context = pcre2_compile_context_create_16(nullptr);
    if (context == nullptr) return;
    pcre2_set_character_tables_16(context, SearchRegexTables());
    pcre2_set_newline_16(context, PCRE2_NEWLINE_ANY);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(expression.utf16()), static_cast<PCRE2_SIZE>(expression.size()),
                             CompileOptions, &error, &errorOffset, context);
    pcre2_compile_context_free_16(context);
    // Without JIT (not built, out of memory) the interpreter runs the same expression.
    if (code_ != nullptr) pcre2_jit_compile_16(code_, PCRE2_JIT_COMPLETE);
}

SearchRegex::~SearchRegex() { pcre2_code_free_16(code_); }

RegexMatcher::RegexMatcher(const SearchRegex& regex, TSearchColumns columns, bool inverse)
    : regex_(regex), columns_(columns), inverse_(inverse) {
    if (!regex_.Compiled()) return;
    matchData_ = pcre2_match_data_create_16(1, nullptr);
    context_ = pcre2_match_context_create_16(nullptr);
    jitStack_ = pcre2_jit_stack_create_16(JitStackStart, JitStackMax, nullptr);
    if (context_ == nullptr) return;
    pcre2_set_match_limit_16(context_, MatchLimit);
    pcre2_set_depth_limit_16(context_, DepthLimit);
    pcre2_set_heap_limit_16(context_, HeapLimitKibibytes);
    if (jitStack_ != nullptr) pcre2_jit_stack_assign_16(context_, nullptr, jitStack_);
}

RegexMatcher::~RegexMatcher() {
    pcre2_jit_stack_free_16(jitStack_);
    pcre2_match_context_free_16(context_);
    pcre2_match_data_free_16(matchData_);
}

bool RegexMatcher::Matches(const TWideSong& song) { return Found(song) != inverse_; }

bool RegexMatcher::Found(const TWideSong& song) {
    if (matchData_ == nullptr || context_ == nullptr) return false;
    AssignSearchText(rowText_, song, columns_);
    const int result = pcre2_match_16(regex_.Code(), reinterpret_cast<PCRE2_SPTR16>(rowText_.data()), rowText_.size(), 0, 0,
                                      matchData_, context_);
    // 0 is a match whose groups did not fit the one-pair match data.
    return result >= 0;
}
