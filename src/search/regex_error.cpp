/*
 * Test-compiles a search word as PCRE2 would get it and, when that fails, reports the error code,
 * PCRE2's own message and the place in the word. The message is fetched from the code, and the
 * offset is moved from the expression back into the word. The German wording is a separate lookup
 * by the same code, so a caller holding a reported error can ask for it afterwards.
 */
#include "search/regex_error.h"

#include "search/regex_matcher.h"

#include <algorithm>

namespace {

QString ErrorMessage(int error) {
    std::u16string message(256, u'\0');
    // The size is passed in UTF-16 units, not bytes. The result is the message's length without
    // its terminating zero, or negative for an unknown code or a buffer too small, which gives an
    // empty string.
    const int written = pcre2_get_error_message_16(error, reinterpret_cast<PCRE2_UCHAR16*>(message.data()), message.size());
    return written < 0 ? QString() : QString::fromStdU16String(message.substr(0, static_cast<size_t>(written)));
}

}  // namespace

QString GermanRegexReason(int code) {
    switch (code) {
    case PCRE2_ERROR_END_BACKSLASH: return QStringLiteral("\\ am Ende des Ausdrucks");
    case PCRE2_ERROR_UNKNOWN_ESCAPE: return QStringLiteral("unbekanntes Zeichen nach \\");
    case PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER: return QStringLiteral("Zahlen in {} in falscher Reihenfolge");
    case PCRE2_ERROR_QUANTIFIER_TOO_BIG: return QStringLiteral("Zahl in {} zu groß");
    case PCRE2_ERROR_MISSING_SQUARE_BRACKET: return QStringLiteral("schließende ] der Zeichenklasse fehlt");
    case PCRE2_ERROR_CLASS_RANGE_ORDER: return QStringLiteral("Bereich der Zeichenklasse in falscher Reihenfolge");
    case PCRE2_ERROR_QUANTIFIER_INVALID: return QStringLiteral("Wiederholung ohne etwas, das sich wiederholen lässt");
    case PCRE2_ERROR_INVALID_AFTER_PARENS_QUERY:
    case PCRE2_ERROR_UNRECOGNIZED_AFTER_QUERY_P: return QStringLiteral("unbekanntes Zeichen nach (?");
    case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS: return QStringLiteral("schließende Klammer fehlt");
    case PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE: return QStringLiteral("Verweis auf eine Gruppe, die es nicht gibt");
    case PCRE2_ERROR_MISSING_COMMENT_CLOSING: return QStringLiteral(") nach dem Kommentar (?# fehlt");
    case PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS: return QStringLiteral("schließende Klammer ohne öffnende");
    case PCRE2_ERROR_LOOKBEHIND_NOT_FIXED_LENGTH: return QStringLiteral("Rückschau ohne feste Länge");
    case PCRE2_ERROR_UNKNOWN_POSIX_CLASS: return QStringLiteral("unbekannte POSIX-Klasse");
    case PCRE2_ERROR_MISSING_NAME_TERMINATOR: return QStringLiteral("Ende des Gruppennamens fehlt");
    case PCRE2_ERROR_UTF_IS_DISABLED: return QStringLiteral("UTF lässt sich hier nicht einschalten");
    default: return {};
    }
}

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
        // Compiling was only the test, so the compiled pattern is released at once.
        pcre2_code_free_16(code);
        return std::nullopt;
    }
    // The word ends the expression, but for the "$" of exact.
    const qsizetype wordStart = expression.size() - searchText.size() - (criteria.exact ? 1 : 0);
    // The cast to signed comes before the subtraction, so an error ahead of the word turns
    // negative and clamps to 0 instead of wrapping. With exact, a word of 3 units in an expression
    // of 5 starts at 1; an error at offset 5 gives 4, clamped to 3, the word's end.
    const auto offset = std::clamp<qsizetype>(static_cast<qsizetype>(errorOffset) - wordStart, 0, searchText.size());
    return SearchRegexError{error, ErrorMessage(error), offset};
}
