/*
 * Tests the message for an expression that does not compile: SearchRegexErrorOf gives PCRE2's
 * reason with an offset into the word as typed, and nothing when the word compiles, is empty or
 * regex is off.
 */
#include "search/regex_error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SearchRegexErrorOf, GivesPcresReasonAndTheOffsetInTheWord) {
    const TSearchCriteria regex{.regex = true};
    // These options put "(?-i)^", 6 units, before the word. For "x)" the bracket is thus unit 7 of
    // the expression but 1 in the word, and 1 is what must be reported.
    const TSearchCriteria exactCase{.caseSensitive = true, .exact = true, .regex = true};
    const struct {
        const char* name;
        TSearchCriteria criteria;
        QString word;
        bool fails;
        qsizetype offset;
        const char* reason;
    } cases[] = {
        {"unclosed group", regex, u"(abc"_s, true, 4, "missing closing parenthesis"},
        {"unclosed class", regex, u"ab[c"_s, true, 4, "missing terminating ] for character class"},
        {"nothing to repeat", regex, u"a|*b"_s, true, 2, "quantifier does not follow a repeatable item"},
        // "(?-i)" and "^" before the word do not move the offset.
        {"behind the prefixes", exactCase, u"x)"_s, true, 1, "unmatched closing parenthesis"},
        {"UTF cannot be switched on", regex, u"(*UTF)a"_s, true, 6, "using UTF is disabled by the application"},
        {"an anchor before the error", regex, u"^a$|(b"_s, true, 6, "missing closing parenthesis"},
        {"compiles", regex, u"^wat.*(loo|abba)$"_s, false, 0, ""},
        // With exact the "$" after a trailing "\" is a letter, and that compiles.
        {"escaped end", exactCase, u"abc\\"_s, false, 0, ""},
        {"regex off", TSearchCriteria{}, u"("_s, false, 0, ""},
        {"empty word", regex, u""_s, false, 0, ""},
    };
    for (const auto& c : cases) {
        const auto error = SearchRegexErrorOf(c.criteria, c.word);
        // Has to be an ASSERT: a missing error would otherwise reach the checks of its fields
        // below.
        ASSERT_EQ(error.has_value(), c.fails) << c.name;
        if (!error) continue;
        EXPECT_EQ(error->offset, c.offset) << c.name;
        EXPECT_EQ(error->reason, QString::fromLatin1(c.reason)) << c.name;
    }
}

}  // namespace
