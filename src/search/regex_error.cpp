#include "search/regex_error.h"

#include "search/regex_matcher.h"

#include <algorithm>

namespace {

QString ErrorMessage(int error) {
    std::u16string message(256, u'\0');
    const int written = pcre2_get_error_message_16(error, reinterpret_cast<PCRE2_UCHAR16*>(message.data()), message.size());
    return written < 0 ? QString() : QString::fromStdU16String(message.substr(0, static_cast<size_t>(written)));
}

}  // namespace

// The expression is compiled as the search builds it but before its "^" and
// "$" are written out as assertions: that rewriting keeps what compiles,
// and offsets in the written-out form would not point into the word.
std::optional<SearchRegexError> SearchRegexErrorOf(const TSearchCriteria& criteria, const QString& searchText) {
    if (!criteria.regex || searchText.isEmpty()) return std::nullopt;
    const QString expression = SearchRegex::Expression(criteria, searchText);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code_16* code = SearchRegex::Compile(expression, &error, &errorOffset);
    if (code != nullptr) {
        pcre2_code_free_16(code);
        return std::nullopt;
    }
    // The word ends the expression, but for the "$" of exact.
    const qsizetype wordStart = expression.size() - searchText.size() - (criteria.exact ? 1 : 0);
    const auto offset = std::clamp<qsizetype>(static_cast<qsizetype>(errorOffset) - wordStart, 0, searchText.size());
    return SearchRegexError{ErrorMessage(error), offset};
}
