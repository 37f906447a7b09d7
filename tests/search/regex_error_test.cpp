/*
 * Checks what a user is told about a search word that is no valid expression: SearchRegexErrorOf
 * gives reason, code and offset, and GermanRegexReason turns the code into a German text. Each
 * test walks a table of words, the first with words that must give no error among them.
 */
#include "search/regex_error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SearchRegexErrorOf, GivesPcresReasonAndTheOffsetInTheWord) {
    const TSearchCriteria regex{.regex = true};
    const TSearchCriteria exactCase{.caseSensitive = true, .exact = true, .regex = true};
    // The offset counts within the word as typed, and an unclosed group is reported at its end:
    // "(abc" gives 4. Where fails is false, offset and reason are not looked at.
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
        // Stops the test on a mismatch, so the lines below read the error only where one is both
        // expected and present.
        ASSERT_EQ(error.has_value(), c.fails) << c.name;
        if (!error) continue;
        EXPECT_EQ(error->offset, c.offset) << c.name;
        // Compared word for word, so a PCRE that phrases a message differently fails here although
        // the search still works.
        EXPECT_EQ(error->reason, QString::fromLatin1(c.reason)) << c.name;
    }
}

// Every error a typed word commonly meets reads German; a rarer one has no
// German reason at all.
TEST(GermanRegexReason, TranslatesTheCommonErrorsOnly) {
    const TSearchCriteria regex{.regex = true};
    // Each word must fail to compile, the last one too: it uses the group name n twice, and the
    // empty text stands for a missing translation.
    const struct {
        QString word;
        const char* german;
    } cases[] = {
        {u"(abc"_s, "schließende Klammer fehlt"},
        {u"ab)"_s, "schließende Klammer ohne öffnende"},
        {u"ab[c"_s, "schließende ] der Zeichenklasse fehlt"},
        {u"*a"_s, "Wiederholung ohne etwas, das sich wiederholen lässt"},
        {u"a\\"_s, "\\ am Ende des Ausdrucks"},
        {u"[z-a]"_s, "Bereich der Zeichenklasse in falscher Reihenfolge"},
        {u"a{3,1}"_s, "Zahlen in {} in falscher Reihenfolge"},
        {u"(?<=a+)b"_s, "Rückschau ohne feste Länge"},
        {u"(?<n>a)(?<n>b)"_s, ""},
    };
    for (const auto& c : cases) {
        const auto error = SearchRegexErrorOf(regex, c.word);
        ASSERT_TRUE(error) << c.word.toStdString();
        // The translation depends on the code alone, so PCRE's wording does not matter here; it is
        // printed only to show which error was met. The expected texts hold umlauts, hence
        // fromUtf8.
        EXPECT_EQ(GermanRegexReason(error->code), QString::fromUtf8(c.german)) << c.word.toStdString() << ": " << error->reason.toStdString();
    }
}

}  // namespace
