/*
 * Pins down how a regex search behaves on top of PCRE2: line breaks, word characters, letter case,
 * anchors and limits. Most tests go through MatchingRows with criteria from Regex, which switches
 * the flag on, and compare row numbers. Where the position of a match or the choice of engine
 * matters, they use SearchRegex and RegexMatcher directly. The last two tests cover the time
 * budget, first as an object handed to MatchingRows and then through SongSearch, which reports
 * whether it was stopped.
 */
#include "library/song_store.h"
#include "search/matching_rows.h"
#include "search/regex_matcher.h"
#include "search/song_search.h"
#include "song_rows.h"
#include "support/recording_view.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Expected results are positions in this list. Rows 2 and 3 differ in the case of the umlaut,
// which shows whether umlauts are folded.
const TWideSongArray Songs = {
    Row({.artist = u"Abba"_s, .title = u"Waterloo"_s, .album = u"Gold"_s}),
    Row({.artist = u"abba"_s, .title = u"Mamma Mia"_s}),
    Row({.artist = u"Die Ärzte"_s, .title = u"Junge"_s}),
    Row({.artist = u"die ärzte"_s, .title = u"(live)"_s}),
};

TSearchCriteria Regex(TSearchCriteria criteria) {
    criteria.regex = true;
    return criteria;
}

TEST(RegexSearch, AnchorsCaseAndExact) {
    // An expression that does not compile matches no row, so its inverse lists all four. The two
    // dots in "abba..waterloo" stand for the CR and the LF between artist and title.
    const SearchCase cases[] = {
        {"a title begins a line", Regex({}), u"^wat"_s, {0}},
        {"the line goes on", Regex({}), u"^wat$"_s, {}},
        {"exact anchors the expression", Regex({.exact = true}), u"water.*"_s, {0}},
        {"exact wraps alternatives as written", Regex({.exact = true}), u"waterloo|abba"_s, {0, 1}},
        {"A-Z folded", Regex({}), u"ABBA"_s, {0, 1}},
        {"umlauts not folded", Regex({}), u"ÄRZTE"_s, {2}},
        {"case counts", Regex({.caseSensitive = true}), u"abba"_s, {1}},
        {"inline modifier", Regex({}), u"(?-i)Abba"_s, {0}},
        {"inline modifier switched back", Regex({.caseSensitive = true}), u"(?i)ABBA"_s, {0, 1}},
        {"exact with case", Regex({.caseSensitive = true, .exact = true}), u"die ärzte"_s, {3}},
        {"dot matches line breaks", Regex({}), u"abba..waterloo"_s, {0}},
        {"lazy quantifiers find the same rows", Regex({}), u"a.*o"_s, {0}},
        {"word relation plays no role", Regex({.relation = wrAll}), u"abba water"_s, {}},
        {"inverse", Regex({.inverse = true}), u"ärzte"_s, {0, 1, 2}},
        {"chosen columns only", Regex({.columns = {album}}), u"gold|abba"_s, {0}},
        {"no column chosen", Regex({.columns = {}}), u"abba"_s, {}},
        {"unclosed group matches nothing", Regex({}), u"("_s, {}},
        {"unclosed group, inverse: every row", Regex({.inverse = true}), u"("_s, {0, 1, 2, 3}},
        {"unclosed class", Regex({}), u"[abba"_s, {}},
        {"escaped bracket", Regex({}), u"\\(live"_s, {3}},
        {"UTF mode cannot be switched on", Regex({}), u"(*UTF)abba"_s, {}},
        {"Unicode properties cannot be switched on", Regex({}), u"(*UCP)abba"_s, {}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(MatchingRows(Songs, c.criteria, c.text, 1), c.expected) << c.name;
}

TEST(RegexSearch, ExpressionHandedToTheEngine) {
    EXPECT_EQ(SearchRegex::Expression({}, u"a|b"_s), u"a|b"_s);
    // No group is put around the word, so the anchors bind to the outer alternatives: "^a|b$"
    // finds an "a" at the start of a line or a "b" at the end of one.
    EXPECT_EQ(SearchRegex::Expression({.exact = true}, u"a|b"_s), u"^a|b$"_s);
    // Letter case is ignored by default, so only a case-sensitive search needs a prefix. It comes
    // before the "^" that exact adds.
    EXPECT_EQ(SearchRegex::Expression({.caseSensitive = true}, u"a"_s), u"(?-i)a"_s);
    EXPECT_EQ(SearchRegex::Expression({.caseSensitive = true, .exact = true}, u"a"_s), u"(?-i)^a$"_s);
}

TEST(RegexSearch, EveryListedBreakEndsALine) {
    const char16_t breaks[] = {u'\r', u'\n', 0x0B, 0x0C, 0x85, 0x2028, 0x2029};
    for (const char16_t lineBreak : breaks) {
        // The break stands inside one column, so "^cd" and "ab$" can match only if that character
        // itself ends a line.
        const TWideSongArray songs = {Row({.artist = u"ab"_s + QChar(lineBreak) + u"cd"_s})};
        EXPECT_EQ(MatchingRows(songs, Regex({}), u"^cd"_s, 1).size(), 1u) << int(lineBreak);
        EXPECT_EQ(MatchingRows(songs, Regex({}), u"ab$"_s, 1).size(), 1u) << int(lineBreak);
    }
    const TWideSongArray other = {Row({.artist = u"ab\u0001cd"_s})};
    EXPECT_TRUE(MatchingRows(other, Regex({}), u"^cd"_s, 1).empty());
    // CR LF ends a line; the next one begins after it.
    const TWideSongArray crLf = {Row({.artist = u"ab\r\ncd"_s})};
    EXPECT_EQ(MatchingRows(crLf, Regex({}), u"ab$\\r\\n^cd"_s, 1).size(), 1u);
}

// The units among the first 0x3000 for which the expression, put between
// two "x", matches "x" + unit + "x".
std::set<int> UnitsMatchedBetween(const QString& expression) {
    // One row is added per unit, so the row numbers that come back are the matched units
    // themselves. This holds for expressions that take exactly one unit.
    TWideSongArray songs;
    for (int unit = 0; unit < 0x3000; ++unit) songs.push_back(Row({.artist = u"x"_s + QChar(char16_t(unit)) + u"x"_s}));
    const std::vector<int> rows = MatchingRows(songs, Regex({}), u"x"_s + expression + u"x"_s, 1);
    return {rows.begin(), rows.end()};
}

std::set<int> Units(const QString& text) {
    std::set<int> units;
    for (const QChar unit : text) units.insert(unit.unicode());
    return units;
}

TEST(RegexSearch, WordCharactersAreExactlyTheListedOnes) {
    // Other letters do not count: "é" lies within the tested units but is missing here, so "\w"
    // must not match it.
    const std::set<int> word = Units(u"0123456789aäbcdefghijklmnoöpqrsßtuüvwxyzAÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZ_"_s);
    EXPECT_EQ(UnitsMatchedBetween(u"\\w"_s), word);
    EXPECT_EQ(UnitsMatchedBetween(u"[\\w]"_s), word);
    // \B between "x" and a word character, \b before any other.
    EXPECT_EQ(UnitsMatchedBetween(u"\\B."_s), word);
}

TEST(RegexSearch, WhiteSpaceIsBlankTabLfCrAndFormFeed) {
    // The vertical tab, which PCRE2's own "\s" includes, is not in the set, although it ends a
    // line.
    const std::set<int> space = {' ', '\t', '\n', '\r', '\f'};
    EXPECT_EQ(UnitsMatchedBetween(u"\\s"_s), space);
    EXPECT_EQ(UnitsMatchedBetween(u"[\\s]"_s), space);
}

TEST(RegexSearch, CaseFoldingCoversAToZOnly) {
    TWideSongArray songs;
    for (int unit = 0; unit < 0x300; ++unit) songs.push_back(Row({.artist = QString(QChar(char16_t(unit)))}));
    for (int unit = 0; unit < 0x300; ++unit) {
        // The breaks around the columns contain CR and LF in every row, so these two units do not
        // belong to one row alone.
        if (unit == '\r' || unit == '\n') continue;
        std::vector<int> expected{unit};
        // Flipping 0x20 swaps the case of a basic letter: "A" is 0x41 and "a" 0x61. Beyond them a
        // unit may match only itself, so "ſ" must not find "s".
        if (QChar::isLetter(unit) && unit < 0x80) expected.push_back(unit ^ 0x20);
        // Rows come back in ascending order, while for a lower-case letter the partner added last
        // is the smaller number.
        std::sort(expected.begin(), expected.end());
        const QString expression = u"^\\x{%1}$"_s.arg(unit, 0, 16);
        ASSERT_EQ(MatchingRows(songs, Regex({}), expression, 1), expected) << unit;
    }
}

// None of the four patterns can match forty "a" and a "!", but the ways to divide the "a" among
// nested repeats grow exponentially. Giving up must look like any other failure to match: nothing
// found, and every row in the inverse search.
TEST(RegexSearch, CatastrophicBacktrackingEndsAtTheLimit) {
    const TWideSongArray songs(40, Row({.artist = QString(40, u'a') + u'!'}));
    for (const QString& pattern : {u"(a|aa)+$"_s, u"(a+)+b"_s, u"(.*)*#"_s, u"(?:(a*)*)*c"_s}) {
        EXPECT_TRUE(MatchingRows(songs, Regex({}), pattern, 4).empty()) << pattern.toStdString();
        EXPECT_EQ(MatchingRows(songs, Regex({.inverse = true}), pattern, 4).size(), songs.size());
    }
    // The same kind of pattern still finds what it can find within the limits.
    EXPECT_EQ(MatchingRows({Row({.artist = u"aaaab"_s})}, Regex({}), u"(a+)+b"_s, 1).size(), 1u);
}

TEST(RegexSearch, PatternsOfAnyFormAreSafe) {
    const TWideSongArray songs = {
        Row({.artist = u"Abba"_s, .title = u"Wa\xD800terloo"_s}),
        Row({.artist = QString(300, u'a'), .title = u"\xDC00\r\n"_s}),
        Row({}),
    };
    // The pieces are joined blindly, so many patterns do not compile. The "_s" literals keep their
    // length, which makes the last piece a single NUL unit.
    const QStringList pieces = {u"("_s, u")"_s, u"["_s, u"]"_s, u"*"_s, u"+"_s, u"?"_s, u"{2,}"_s, u"{"_s,
                                u"\\"_s, u"|"_s, u"^"_s, u"$"_s, u"."_s, u"a"_s, u"ä"_s, u"(?"_s, u"\\x{"_s,
                                u"\\p{L}"_s, u"(*"_s, u"\xD800"_s, u"\xDC00"_s, u"(?<n>"_s, u"\\k<n>"_s,
                                u"(?R)"_s, u"(?C1)"_s, u"\\1"_s, u"\\Q"_s, u"\\E"_s, u"(?x)"_s, u"#"_s, u"\0"_s};
    QRandomGenerator random(7);
    for (int round = 0; round < 3000; ++round) {
        QString pattern;
        // Zero to eleven pieces; the empty pattern is among them.
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) pattern += pieces[random.bounded(static_cast<int>(pieces.size()))];
        const std::vector<int> found = MatchingRows(songs, Regex({}), pattern, 1);
        const std::vector<int> inverse = MatchingRows(songs, Regex({.inverse = true}), pattern, 1);
        // Each row has to be in exactly one of the two results, whether the pattern compiles or
        // not.
        ASSERT_EQ(found.size() + inverse.size(), songs.size()) << pattern.toStdString();
    }
    // Too large to compile: finds nothing, reports nothing.
    EXPECT_TRUE(MatchingRows(songs, Regex({}), QString(200000, u'a'), 1).empty());
    EXPECT_TRUE(MatchingRows(songs, Regex({}), u"((a{1000}){1000}){1000}"_s, 1).empty());
    EXPECT_TRUE(MatchingRows(songs, Regex({}), QString(5000, u'(') + QString(5000, u')'), 1).empty());
    // Every UTF-16 unit is a character of its own, a lone surrogate too.
    EXPECT_EQ(MatchingRows(songs, Regex({}), u"wa\xD800t"_s, 1), std::vector<int>{0});
}

// The positions at which the expression matches when the match must begin there.
std::vector<int> MatchStarts(const QString& expression, const QString& text) {
    const SearchRegex regex(Regex({}), expression);
    // Room for one pair of offsets is enough, since only the return code is read. For a pattern
    // with a group, PCRE2 then returns 0 in place of a count, so a match is any result from 0 up.
    pcre2_match_data_16* data = pcre2_match_data_create_16(1, nullptr);
    std::vector<int> starts;
    // The position behind the last unit is tried too, because "$" can match there.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        // The whole text is passed with a start offset, so "^" still sees the break before it.
        // PCRE2_ANCHORED keeps a match from being found further on and credited to this position.
        if (pcre2_match_16(regex.Code(), reinterpret_cast<PCRE2_SPTR16>(text.utf16()), text.size(), at, PCRE2_ANCHORED,
                           data, nullptr) >= 0) {
            starts.push_back(static_cast<int>(at));
        }
    }
    pcre2_match_data_free_16(data);
    return starts;
}

TEST(RegexSearch, CrLfIsOneLineBreakAndLoneCrAndLfOneEach) {
    // In "a\r\nb\rc\nd" the units are a 0, CR 1, LF 2, b 3, CR 4, c 5, LF 6 and d 7. Lines start
    // at 0, 3, 5 and 7 and end at 1, 4, 6 and 8; position 2, between CR and LF, is neither.
    struct Case { const char* name; QString expression; QString text; std::vector<int> starts; };
    const Case cases[] = {
        // a CR LF b CR c LF d
        {"line starts", u"^"_s, u"a\r\nb\rc\nd"_s, {0, 3, 5, 7}},
        {"line ends", u"$"_s, u"a\r\nb\rc\nd"_s, {1, 4, 6, 8}},
        {"LF CR is two breaks: starts", u"^"_s, u"a\n\rb"_s, {0, 2, 3}},
        {"LF CR is two breaks: ends", u"$"_s, u"a\n\rb"_s, {1, 2, 4}},
        {"no line starts after the last break", u"^"_s, u"a\r\n"_s, {0}},
        {"a last CR LF ends one line", u"$"_s, u"a\r\n"_s, {1, 3}},
        {"an empty text", u"^$"_s, QString(), {0}},
        {"anchors inside a group", u"(x|^)"_s, u"a\r\nb"_s, {0, 3}},
        {"extended syntax", u"(?x) $ "_s, u"a\r\nb"_s, {1, 4}},
        {"without multi-line, ^ is the text's start", u"(?-m)^"_s, u"a\r\nb"_s, {0}},
        {"and $ is before a last break", u"(?-m)$"_s, u"a\r\n"_s, {1, 3}},
        {"or at the end", u"(?-m)$"_s, u"a\r\nb"_s, {4}},
        {"\\Z is the same", u"\\Z"_s, u"a\r\n"_s, {1, 3}},
        {"(?^) clears multi-line", u"(?^)$"_s, u"a\r\nb"_s, {4}},
        {"for the rest of its group only", u"(?:(?-m))$"_s, u"a\r\nb"_s, {1, 4}},
        {"multi-line set again", u"(?-m)(?m)$"_s, u"a\r\nb"_s, {1, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchStarts(c.expression, c.text), c.starts) << c.name;
}

TEST(RegexSearch, AnchorsAroundTheBreaksOfAColumn) {
    // The track column between its CR LF: plain, with a CR LF, a lone CR, a
    // lone LF, a lone CR at its end, a lone LF at its start.
    const TWideSongArray songs = {
        Row({.track = u"12"_s}),    Row({.track = u"1\r\n2"_s}), Row({.track = u"1\r2"_s}),
        Row({.track = u"1\n2"_s}), Row({.track = u"1\r"_s}),     Row({.track = u"\n2"_s}),
    };
    const TSearchCriteria trackColumn = Regex({.columns = {SongField::track}});
    // In row 4 the search text is CR LF 1 CR CR LF. The lone CR ends the line with the digit, so
    // an empty line starts at 4, and from there "\D+" takes the closing CR LF up to the end of the
    // text. In row 5 the match is the opening CR LF, since the lone LF right after it ends an
    // empty line.
    const SearchCase cases[] = {
        // Only lines that hold no digit (an empty one before a lone break).
        {"^\\D+$", trackColumn, u"^\\D+$"_s, {4, 5}},
        {"^\\n: a line that begins with LF", trackColumn, u"^\\n"_s, {5}},
        {"\\r$: a CR that ends a line", trackColumn, u"\\r$"_s, {4}},
        {"$\\r: the text begins with the end of an empty line", trackColumn, u"$\\r"_s, {0, 1, 2, 3, 4, 5}},
        {"^$: that empty line", trackColumn, u"^$"_s, {0, 1, 2, 3, 4, 5}},
        {"\\r^: a lone CR", trackColumn, u"\\r^"_s, {2, 4}},
        {"$\\n: a lone LF", trackColumn, u"$\\n"_s, {3, 5}},
        {"exact takes whole lines", Regex({.columns = {SongField::track}, .exact = true}), u"\\d"_s, {1, 2, 3, 4, 5}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(MatchingRows(songs, c.criteria, c.text, 1), c.expected) << c.name;
}

TEST(RegexSearch, OnlyAnchorsAreWrittenOut) {
    // "^" and "$" that are not anchors, next to constructs that would break
    // if text were put into them.
    const TWideSongArray songs = {
        Row({.artist = u"x^a$x"_s}), Row({.artist = u"abba"_s}), Row({.artist = u"ABBA"_s}), Row({.artist = u"\x1E"_s}),
    };
    // A "]" that comes first in a class is a letter, so "[]^]" holds "]" and "^". "\c^" is the
    // control character 0x5E xor 0x40, or 0x1E, as in row 3. "(?^)" resets the options and with
    // them the ignoring of letter case, so "ABBA" is not found. In the last cases the quantifier
    // must stay an error even if the anchor before it is replaced by other text.
    const SearchCase cases[] = {
        {"escaped", Regex({}), u"\\^a\\$"_s, {0}},
        {"in a class", Regex({}), u"[$^]a[$^]"_s, {0}},
        {"a first ] in a class", Regex({}), u"[]^]a"_s, {0}},
        {"still first after an empty quote", Regex({}), u"[\\E]^]a"_s, {0}},
        {"and after blanks, with xx", Regex({}), u"(?xx)[ ]^]a"_s, {0}},
        {"a negated class", Regex({}), u"[^]^x]a[$]"_s, {}},
        {"after a POSIX name", Regex({}), u"[[:alpha:]^]a"_s, {0, 1, 2}},
        {"quoted", Regex({}), u"\\Q^a$\\E"_s, {0}},
        {"control character", Regex({}), u"\\c^"_s, {3}},
        {"negated property", Regex({}), u"\\p{^Lu}bb"_s, {1}},
        {"comment", Regex({}), u"(?#^$)abba"_s, {1, 2}},
        {"callout text", Regex({}), u"(?C'^$')(?C{$})abba"_s, {1, 2}},
        {"verb name", Regex({}), u"(*MARK:^$)abba"_s, {1, 2}},
        {"option letters", Regex({}), u"(?^)abba"_s, {1}},
        {"a comment in extended syntax", Regex({}), u"(?x)abba #^$"_s, {1, 2}},
        {"PCRE2 takes no quantifier after an anchor", Regex({}), u"^*abba"_s, {}},
        {"nor after \\Z", Regex({}), u"abba\\Z+"_s, {}},
        {"a quantifier after a comment", Regex({}), u"$(?#c)?"_s, {}},
        {"or after an empty quote", Regex({}), u"^\\E*abba"_s, {}},
        {"or after a comment ended by NEL", Regex({}), u"(?x)^#c\u0085*abba"_s, {}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(MatchingRows(songs, c.criteria, c.text, 1), c.expected) << c.name;
}

TEST(RegexSearch, LongRowsAreMatchedWhole) {
    // 150,000 characters between "a" and "c": more steps, frames and stack
    // than a fixed limit for any row allows.
    const QString middle(150'000, u'b');
    const TWideSongArray songs = {Row({.title = u"a"_s + middle + u"c"_s}), Row({.title = u"a"_s + middle})};
    // Both engines are named explicitly, because each has its own limits on long texts.
    for (const auto engine : {SearchRegex::Engine::Jit, SearchRegex::Engine::Interpreter}) {
        for (const QString& pattern : {u"a(b|x)*c"_s, u"a.*c"_s, u"^a(?:b|x)*c$"_s}) {
            const SearchRegex regex(Regex({}), pattern, engine);
            RegexMatcher found(regex, TSearchCriteria{}.columns, false);
            // The last argument is inverse. All four combinations are checked, so an attempt that
            // gave up on the long row would show as a missing match in songs[0].
            RegexMatcher inverse(regex, TSearchCriteria{}.columns, true);
            const std::string name = pattern.toStdString() + (engine == SearchRegex::Engine::Jit ? " JIT" : "");
            EXPECT_TRUE(found.Matches(songs[0])) << name;
            EXPECT_FALSE(found.Matches(songs[1])) << name;
            EXPECT_FALSE(inverse.Matches(songs[0])) << name;
            EXPECT_TRUE(inverse.Matches(songs[1])) << name;
        }
    }
}

TEST(RegexSearch, ASpentBudgetLeavesTheRemainingRowsOut) {
    using namespace std::chrono_literals;
    // A budget of zero is used up before the first row. Rows that were not examined are missing
    // from the inverse result as well, unlike rows that were examined and did not match.
    SearchBudget spent(0s);
    EXPECT_TRUE(MatchingRows(Songs, Regex({}), u"abba"_s, 1, &spent).empty());
    // Two parts share the one budget.
    EXPECT_TRUE(MatchingRows(Songs, Regex({.inverse = true}), u"abba"_s, 2, &spent).empty());
    EXPECT_TRUE(spent.WasSpent());
    SearchBudget ample(1h);
    // A budget that is not used up leaves the result as it would be without one, here over three
    // parts.
    EXPECT_EQ(MatchingRows(Songs, Regex({}), u"abba"_s, 3, &ample), (std::vector<int>{0, 1}));
    EXPECT_FALSE(ample.WasSpent());
}

TEST(RegexSearch, SongSearchSaysWhenItsBudgetStoppedIt) {
    using namespace std::chrono_literals;
    SongStore store;
    RecordingView view;
    store.SetView(&view);
    for (const TWideSong& song : Songs) store.AppendSong(song);
    SongSearch search(store);
    search.Criteria = Regex({});
    search.SearchWord = u"abba"_s;
    search.SuchenClick();
    EXPECT_EQ(store.FoundList.size(), 2u);
    EXPECT_FALSE(search.Stopped());

    // Takes effect with the next SuchenClick; the result already in the store stays until then.
    search.TimeBudget = 0ms;
    search.SuchenClick();
    EXPECT_TRUE(search.Stopped());
    EXPECT_TRUE(store.FoundList.empty());
    // A stopped search still counts as a search: the list shows its empty result, not all songs.
    EXPECT_TRUE(store.SearchMode);
    // Plain searches are not bounded.
    search.Criteria.regex = false;
    // TimeBudget is still zero here, so finding both rows shows that it does not apply; Stopped is
    // also reset by the new search.
    search.SuchenClick();
    EXPECT_FALSE(search.Stopped());
    EXPECT_EQ(store.FoundList.size(), 2u);
}

}  // namespace
