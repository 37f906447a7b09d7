#include "search/matching_rows.h"
#include "search/regex_matcher.h"
#include "song_rows.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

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
    EXPECT_EQ(SearchRegex::Expression({.exact = true}, u"a|b"_s), u"^a|b$"_s);
    EXPECT_EQ(SearchRegex::Expression({.caseSensitive = true}, u"a"_s), u"(?-i)a"_s);
    EXPECT_EQ(SearchRegex::Expression({.caseSensitive = true, .exact = true}, u"a"_s), u"(?-i)^a$"_s);
}

TEST(RegexSearch, EveryListedBreakEndsALine) {
    const char16_t breaks[] = {u'\r', u'\n', 0x0B, 0x0C, 0x85, 0x2028, 0x2029};
    for (const char16_t lineBreak : breaks) {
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
    const std::set<int> word = Units(u"0123456789aäbcdefghijklmnoöpqrsßtuüvwxyzAÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZ_"_s);
    EXPECT_EQ(UnitsMatchedBetween(u"\\w"_s), word);
    EXPECT_EQ(UnitsMatchedBetween(u"[\\w]"_s), word);
    // \B between "x" and a word character, \b before any other.
    EXPECT_EQ(UnitsMatchedBetween(u"\\B."_s), word);
}

TEST(RegexSearch, WhiteSpaceIsBlankTabLfCrAndFormFeed) {
    const std::set<int> space = {' ', '\t', '\n', '\r', '\f'};
    EXPECT_EQ(UnitsMatchedBetween(u"\\s"_s), space);
    EXPECT_EQ(UnitsMatchedBetween(u"[\\s]"_s), space);
}

TEST(RegexSearch, CaseFoldingCoversAToZOnly) {
    TWideSongArray songs;
    for (int unit = 0; unit < 0x300; ++unit) songs.push_back(Row({.artist = QString(QChar(char16_t(unit)))}));
    for (int unit = 0; unit < 0x300; ++unit) {
        if (unit == '\r' || unit == '\n') continue;
        std::vector<int> expected{unit};
        if (QChar::isLetter(unit) && unit < 0x80) expected.push_back(unit ^ 0x20);
        std::sort(expected.begin(), expected.end());
        const QString expression = u"^\\x{%1}$"_s.arg(unit, 0, 16);
        ASSERT_EQ(MatchingRows(songs, Regex({}), expression, 1), expected) << unit;
    }
}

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
    const QStringList pieces = {u"("_s, u")"_s, u"["_s, u"]"_s, u"*"_s, u"+"_s, u"?"_s, u"{2,}"_s, u"{"_s,
                                u"\\"_s, u"|"_s, u"^"_s, u"$"_s, u"."_s, u"a"_s, u"ä"_s, u"(?"_s, u"\\x{"_s,
                                u"\\p{L}"_s, u"(*"_s, u"\xD800"_s, u"\xDC00"_s, u"(?<n>"_s, u"\\k<n>"_s,
                                u"(?R)"_s, u"(?C1)"_s, u"\\1"_s, u"\\Q"_s, u"\\E"_s, u"(?x)"_s, u"#"_s, u"\0"_s};
    QRandomGenerator random(7);
    for (int round = 0; round < 3000; ++round) {
        QString pattern;
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) pattern += pieces[random.bounded(static_cast<int>(pieces.size()))];
        const std::vector<int> found = MatchingRows(songs, Regex({}), pattern, 1);
        const std::vector<int> inverse = MatchingRows(songs, Regex({.inverse = true}), pattern, 1);
        ASSERT_EQ(found.size() + inverse.size(), songs.size()) << pattern.toStdString();
    }
    // Too large to compile: finds nothing, reports nothing.
    EXPECT_TRUE(MatchingRows(songs, Regex({}), QString(200000, u'a'), 1).empty());
    EXPECT_TRUE(MatchingRows(songs, Regex({}), u"((a{1000}){1000}){1000}"_s, 1).empty());
    EXPECT_TRUE(MatchingRows(songs, Regex({}), QString(5000, u'(') + QString(5000, u')'), 1).empty());
    // Every UTF-16 unit is a character of its own, a lone surrogate too.
    EXPECT_EQ(MatchingRows(songs, Regex({}), u"wa\xD800t"_s, 1), std::vector<int>{0});
}

}  // namespace
