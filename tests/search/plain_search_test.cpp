/*
 * Checks the row search against fixed lists of row numbers, against a slow reference that builds
 * each row's search text whole and looks for the terms in it, and against itself when the work is
 * cut into several parts. Fixed cases run over a small song table; random songs and criteria cover
 * further combinations. The reference rests on SearchText and SimpleUpperCase::Of, so both have
 * tests of their own. The plain search, compared with the reference, then serves as the measure
 * for the regex search.
 */
#include "search/matching_rows.h"
#include "search/plain_matcher.h"
#include "search/search_text.h"
#include "search/term_finder.h"
#include "song_rows.h"
#include "text/simple_upper_case.h"

#include "text/wide_text.h"

#include <QRandomGenerator>

#include <array>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected results name these rows by index, 0 to 6, so a song inserted before the end shifts the
// numbers in the cases. A song added at the end must still join each list it matches, the inverse
// ones included. Fields left out count as empty, which the search for an exact empty word relies
// on.
const TWideSongArray Songs = {
    Row({.artist = u"Abba"_s, .title = u"Waterloo"_s, .length = u"2:45"_s, .album = u"Abba Gold"_s, .year = u"1974"_s}),
    Row({.artist = u"ABBA"_s, .title = u"Mamma Mia"_s, .length = u"3:32"_s, .album = u"Arrival"_s, .genre = u"Pop"_s}),
    Row({.artist = u"Various"_s, .title = u"Hits"_s, .album = u"Abba Gold"_s}),
    Row({.artist = u"Abba Gold"_s, .title = u"Intro"_s, .length = u"1:02:05"_s}),
    Row({.artist = u"The Abba Water Show"_s, .title = u"Medley"_s, .path = u"/music/abba/medley.mp3"_s}),
    Row({.artist = u"Die Ärzte"_s, .title = u"Straße"_s, .album = u""_s, .track = u"7"_s}),
    Row({.artist = u"waterloo"_s, .title = u"abba"_s}),
};

void ExpectRows(const SearchCase& c) {
    EXPECT_EQ(MatchingRows(Songs, c.criteria, c.text, 1), c.expected) << c.name;
}

TEST(PlainSearch, ColumnsCaseAndExactTerms) {
    const TSearchColumns artistTitle{artist, title};
    // An exact term must fill a whole line of the search text: "Abba" finds rows 0 and 1 by artist
    // and row 6 by title, but not row 2, whose album is "Abba Gold". With no column chosen the
    // search text is a single line break, so "abba" finds nothing and its inverse finds every row.
    const SearchCase cases[] = {
        {"default columns, any case", {}, u"abba"_s, {0, 1, 2, 3, 4, 6}},
        {"album not chosen", {.columns = artistTitle}, u"abba"_s, {0, 1, 3, 4, 6}},
        {"case counts", {.caseSensitive = true}, u"Abba"_s, {0, 2, 3, 4}},
        {"exact, any case", {.exact = true}, u"Abba"_s, {0, 1, 6}},
        {"exact with case", {.caseSensitive = true, .exact = true}, u"Abba"_s, {0}},
        {"exact value with a blank", {.exact = true}, u"abba gold"_s, {0, 2, 3}},
        {"length searched as text", {.columns = {length}}, u"1:02"_s, {3}},
        {"length column not chosen", {}, u"3:32"_s, {}},
        {"path column", {.columns = {path}}, u"/ABBA/"_s, {4}},
        {"umlaut upper-cased", {}, u"ärzte"_s, {5}},
        {"sharp s has no single upper case", {}, u"STRASSE"_s, {}},
        {"sharp s matches itself", {}, u"straße"_s, {5}},
        {"no column chosen", {.columns = {}}, u"abba"_s, {}},
        {"no column chosen, inverse", {.columns = {}, .inverse = true}, u"abba"_s, {0, 1, 2, 3, 4, 5, 6}},
        {"no column chosen, exact empty word", {.columns = {}, .exact = true, .relation = wrAll}, u" "_s, {}},
    };
    for (const SearchCase& c : cases) ExpectRows(c);
}

TEST(PlainSearch, WordRelations) {
    // For wrAll the words may stand in different columns: "abba water" finds row 0 through Abba
    // and Waterloo, while the whole term must stand together and finds row 4 alone. A blank at an
    // end or two in a row yield an empty word. Without exact that word never occurs, so wrAll
    // finds no row and wrAny goes by the other words. With exact it means an empty line, which
    // rows 3 to 6 have as their album.
    const SearchCase cases[] = {
        {"all words", {.relation = wrAll}, u"abba water"_s, {0, 4, 6}},
        {"any word", {.relation = wrAny}, u"abba xyz"_s, {0, 1, 2, 3, 4, 6}},
        {"all words, one missing", {.relation = wrAll}, u"abba xyz"_s, {}},
        {"all, two blanks: the empty word never occurs", {.relation = wrAll}, u"abba  water"_s, {}},
        {"all, trailing blank", {.relation = wrAll}, u"abba "_s, {}},
        {"all, trailing blank, inverse", {.inverse = true, .relation = wrAll}, u"abba "_s, {0, 1, 2, 3, 4, 5, 6}},
        {"any, two blanks", {.relation = wrAny}, u"abba  xyz"_s, {0, 1, 2, 3, 4, 6}},
        {"any, leading blank", {.relation = wrAny}, u" mamma"_s, {1}},
        {"whole term spans no columns", {}, u"abba water"_s, {4}},
        {"whole term, inverse", {.inverse = true}, u"abba"_s, {5}},
        {"all words exact", {.exact = true, .relation = wrAll}, u"abba waterloo"_s, {0, 6}},
        {"any word exact", {.exact = true, .relation = wrAny}, u"intro hits"_s, {2, 3}},
        {"any, inverse: no word occurs", {.inverse = true, .relation = wrAny}, u"abba ärzte"_s, {}},
        {"all, inverse: one word missing", {.inverse = true, .relation = wrAll}, u"abba water"_s, {1, 2, 3, 5}},
        {"exact empty word: an empty chosen column", {.exact = true, .relation = wrAny}, u"x "_s, {3, 4, 5, 6}},
        {"whole term of blanks only", {}, u" "_s, {0, 1, 2, 3, 4, 5}},
    };
    for (const SearchCase& c : cases) ExpectRows(c);
}

TEST(PlainSearch, LineBreaksInsideValuesAndTerms) {
    // Tags and playlists can carry line breaks; a term is still looked for in
    // the search text of the row, line by line.
    const TWideSongArray songs = {
        Row({.artist = u"Abba\r\nGold"_s, .title = u"t"_s}),
        Row({.artist = u"x\r\n"_s, .title = u"y"_s}),
        Row({.artist = u"a\rb"_s, .title = u"t"_s}),
        Row({.artist = u"gold\nabba"_s, .title = u"t"_s}),
    };
    const TSearchColumns artistTitle{artist, title};
    // Row 0 gives the lines "Abba", "Gold" and "t", so either half of its artist is an exact
    // match. Row 3 keeps "gold", LF and "abba" on one line, so neither word fills it. Row 1 ends
    // its artist with a line break, and the break that closes the column then leaves an empty line
    // before "y".
    const SearchCase cases[] = {
        {"exact: last line of a value", {.columns = artistTitle, .exact = true}, u"gold"_s, {0}},
        {"exact: first line; a lone LF is no line break", {.columns = artistTitle, .exact = true}, u"abba"_s, {0}},
        {"exact empty word: empty line at the end of a value", {.columns = artistTitle, .exact = true, .relation = wrAny}, u"q "_s, {1}},
        {"term with CR LF spans columns", {.columns = artistTitle}, u"x\r\n\r\ny"_s, {1}},
        {"term with a lone CR", {.columns = artistTitle}, u"a\rb"_s, {2}},
        {"CR LF term occurs in every search text", {.columns = {}}, u"\r\n"_s, {0, 1, 2, 3}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(MatchingRows(songs, c.criteria, c.text, 1), c.expected) << c.name;
}

TEST(PlainSearch, SearchTextPutsEveryChosenColumnOnItsOwnLine) {
    const TWideSong song = Row({.artist = u"Abba"_s, .title = u"Waterloo"_s, .album = u"Gold"_s, .path = u"/p"_s});
    EXPECT_EQ(SearchText(song, {artist, title}), u"\r\nAbba\r\nWaterloo\r\n"_s);
    // The columns come out in field order, not in the order they were named: artist precedes path
    // although path is given first.
    EXPECT_EQ(SearchText(song, {path, artist}), u"\r\nAbba\r\n/p\r\n"_s);
    EXPECT_EQ(SearchText(song, {}), u"\r\n"_s);
    // An empty field keeps its line. The missing length gives the empty line before Gold, and
    // three more empty fields stand between Gold and the path.
    EXPECT_EQ(SearchText(song, TSearchColumns::All()), u"\r\nAbba\r\nWaterloo\r\n\r\nGold\r\n\r\n\r\n\r\n/p\r\n"_s);
}

TEST(SimpleUpperCase, MapsOneCharacterToOneAndKeepsTheHighSurrogate) {
    // The result has as many characters as the input: ß stays because its full upper case would be
    // two letters, while ſ and ı become the ASCII letters S and I. A search that ignores case must
    // therefore not take an ASCII term to match ASCII text only.
    EXPECT_EQ(SimpleUpperCase::Of(u"abc äöü ß ſ ı é ÿ µ"_s), u"ABC ÄÖÜ ß S I É \u0178 \u039C"_s);
    // Deseret small long i and its capital, a lone low surrogate left alone.
    EXPECT_EQ(SimpleUpperCase::Of(u"\U00010428x\xDC28"_s), u"\U00010400X\xDC28"_s);
    // Upper-casing a surrogate pair changes at most its low half, and a letter beyond the first
    // plane never moves into it. The loop proves this for every code point the Qt in use knows, so
    // new Unicode data that breaks the rule fails here.
    for (char32_t code = 0x10000; code <= 0x10FFFF; ++code) {
        const char32_t upper = QChar::toUpper(code);
        if (upper == code) continue;
        ASSERT_GE(upper, 0x10000u) << std::hex << uint32_t(code);
        ASSERT_EQ(QChar::highSurrogate(upper), QChar::highSurrogate(code)) << std::hex << uint32_t(code);
    }
    // The other direction: no letter of the first plane gains a second UTF-16 unit. Together with
    // the loop above this keeps every offset in the upper-cased text valid in the original.
    for (char32_t code = 0; code < 0x10000; ++code) {
        ASSERT_LT(QChar::toUpper(code), 0x10000u) << std::hex << uint32_t(code);
    }
}

// The search text of every row, upper-cased whole, and each term looked for
// in it: the definition the column-wise matching must agree with.
std::vector<int> RowsByDefinition(const TWideSongArray& songs, const TSearchCriteria& criteria, const QString& text) {
    // A whole term keeps its blanks; the other relations split at each single blank and keep empty
    // words, so "abba " gives "abba" and an empty word.
    const QStringList words = criteria.relation == wrWholeTerm ? QStringList{text} : WideSplit(u" "_s, text);
    QStringList terms;
    for (const QString& word : words) {
        // The line breaks around the word tie it to a full line, since every column in the search
        // text has a break before and after it. An empty word becomes two breaks in a row, which
        // is an empty line.
        const QString term = criteria.exact ? u"\r\n"_s + word + u"\r\n"_s : word;
        terms << (criteria.caseSensitive ? term : SimpleUpperCase::Of(term));
    }
    std::vector<int> rows;
    for (size_t row = 0; row < songs.size(); ++row) {
        QString searchText = SearchText(songs[row], criteria.columns);
        if (!criteria.caseSensitive) searchText = SimpleUpperCase::Of(searchText);
        int found = 0;
        // QString::contains is true for an empty string, so the empty term is ruled out first. It
        // still counts in terms.size(), so for wrAll "abba " can reach only 1 of 2 and the row
        // does not match.
        for (const QString& term : terms) found += !term.isEmpty() && searchText.contains(term);
        const bool matches = criteria.relation == wrAny ? found > 0 : found == terms.size();
        if (matches != criteria.inverse) rows.push_back(static_cast<int>(row));
    }
    return rows;
}

QString RandomText(QRandomGenerator& random, int maxLength) {
    static const QString alphabet = u"aAbB  \r\n\r\näÄßſSsı\U00010428\U00010400"_s;
    QString text;
    const int length = random.bounded(maxLength + 1);
    // The alphabet is indexed by UTF-16 unit, so the halves of the two letters beyond the first
    // plane are drawn separately. Texts thus hold lone surrogates, and pairs only by chance.
    for (int i = 0; i < length; ++i) text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
    return text;
}

// Any columns, options and word relation.
TSearchCriteria RandomCriteria(QRandomGenerator& random) {
    TSearchCriteria criteria;
    // One draw of 11 bits sets columns and options: 1283 is 1024 + 256 + 3, which means inverse,
    // case-sensitive and the first two fields. The columns must fit in the low eight bits, as a
    // ninth field would share bit 256 with caseSensitive.
    const int bits = random.bounded(1 << 11);
    TSearchColumns columns;
    for (int field = 0; field < SongFieldCount; ++field) columns.Include(static_cast<SongField>(field), bits & (1 << field));
    criteria.columns = columns;
    criteria.caseSensitive = bits & 256;
    criteria.exact = bits & 512;
    criteria.inverse = bits & 1024;
    // Covers the relations only as long as their values are 0, 1 and 2.
    criteria.relation = static_cast<TWordRelation>(random.bounded(3));
    return criteria;
}

TEST(PlainSearch, ColumnWiseMatchingAgreesWithTheSearchTextDefinition) {
    // All songs, criteria and terms come from this one sequence, so an added or moved draw changes
    // everything after it, while an unchanged test repeats a failing round exactly.
    QRandomGenerator random(20240611);
    TWideSongArray songs;
    for (int row = 0; row < 200; ++row) {
        TWideSong song;
        // Long enough values for the block-wise scan, and short ones.
        for (int field = 0; field < SongFieldCount; ++field) song.Set(field, RandomText(random, row % 2 ? 24 : 5));
        songs.push_back(song);
    }
    for (int round = 0; round < 3000; ++round) {
        const TSearchCriteria criteria = RandomCriteria(random);
        const QString text = RandomText(random, 4);
        ASSERT_EQ(MatchingRows(songs, criteria, text, 1), RowsByDefinition(songs, criteria, text))
            << "round " << round << " text " << text.toStdString();
    }
}

// Rows in runs that share their repeated fields, as the rows of one album
// do, so a matcher meets the same pooled text again and again and then a
// new one; title and path differ in every row.
TWideSongArray RowsInRuns(QRandomGenerator& random, const QString& alphabet) {
    const auto text = [&](int maxLength) {
        QString value;
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i) value += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        return value;
    };
    // With only four values for all repeated fields, the same text also turns up in different
    // fields and returns in later runs.
    std::array<QString, 4> shared;
    for (QString& value : shared) value = text(6);
    TWideSongArray songs;
    // Declared outside the loop on purpose: a row that draws no new values keeps the repeated
    // fields of the row before, and that makes the runs. One row in four draws anew, so a run
    // lasts about four rows.
    TWideSong song;
    for (int row = 0; row < 300; ++row) {
        if (random.bounded(4) == 0) {
            for (const SongField field : RepeatedFields) {
                song.Set(field, shared[random.bounded(static_cast<int>(shared.size()))]);
            }
        }
        song.Set(title, text(6));
        song.Set(path, text(6));
        songs.push_back(song);
    }
    return songs;
}

TEST(PlainSearch, RowsSharingTheirRepeatedFieldsAgreeWithTheSearchTextDefinition) {
    QRandomGenerator random(20261222);
    const TWideSongArray songs = RowsInRuns(random, u"aAbB \r\näß"_s);
    for (int round = 0; round < 1000; ++round) {
        const TSearchCriteria criteria = RandomCriteria(random);
        QString text;
        // One to three letters, since the upper bound of bounded is not included; the term is
        // never empty.
        for (int i = random.bounded(1, 4); i > 0; --i) text += u"aAbB ä"_s[random.bounded(6)];
        const std::vector<int> expected = RowsByDefinition(songs, criteria, text);
        // With several parts, a part can begin in the middle of a run, where nothing is known yet
        // of the text its rows share.
        for (const size_t parts : {1, 3}) {
            ASSERT_EQ(MatchingRows(songs, criteria, text, parts), expected)
                << "round " << round << " parts " << parts << " text " << text.toStdString();
        }
    }
}

TEST(RegexSearch, RowsSharingTheirRepeatedFieldsMatchAsAPlainSearchOfTheSameLetters) {
    // Letters and blanks are themselves in an expression, and the letter case
    // of A to Z is ignored as by a plain search.
    QRandomGenerator random(20261223);
    const TWideSongArray songs = RowsInRuns(random, u"aAbB "_s);
    for (int round = 0; round < 300; ++round) {
        TSearchCriteria criteria = RandomCriteria(random);
        // The expression takes a blank as a letter, so the plain search must not split the text at
        // blanks either.
        criteria.relation = wrWholeTerm;
        QString text;
        for (int i = random.bounded(1, 4); i > 0; --i) text += u"aAbB "_s[random.bounded(5)];
        // Must run before regex is switched on, as the same criteria then serve both searches.
        const std::vector<int> expected = MatchingRows(songs, criteria, text, 1);
        criteria.regex = true;
        ASSERT_EQ(MatchingRows(songs, criteria, text, 1), expected) << "round " << round << " text " << text.toStdString();
    }
}

TEST(TermFinder, FindsTheFirstOccurrenceWhereverItStandsInABlock) {
    struct Case {
        QString text;
        QString term;
        bool caseSensitive;
        qsizetype from;
        qsizetype expected;
    };
    // Where case is ignored, the term is given in upper case already. Offsets count UTF-16 units,
    // and a hit must not begin before from: in "abcabc..." from 4, the hit at 3 is passed over for
    // the one at 6. An empty term is found at from itself.
    const Case cases[] = {
        {u"xxxxxxxxxxxxxxxxabc"_s, u"ABC"_s, false, 0, 16},
        {u"xxxxxxxabcxxxxxxxxx"_s, u"ABC"_s, false, 0, 7},
        {u"xxxxxxxxAbcabc"_s, u"abc"_s, true, 0, 11},
        {u"abxxxxxxxxxxxxab"_s, u"ABC"_s, false, 0, -1},
        {u"xxxxxxxxxxxxxxab"_s, u"AB"_s, false, 0, 14},
        {u"abcabcabcabcabc"_s, u"ABC"_s, false, 4, 6},
        {u"xxxxxxxxxxxxxxxxxxſs"_s, u"SS"_s, false, 0, 18},
        {u"xxxxxxxxxxxıııx"_s, u"IX"_s, false, 0, 13},
        {u"xxxxxxxxxxxxxxςσΣ"_s, u"ΣΣΣ"_s, false, 0, 14},
        {u"xxxxxxxxxxxxxxxxxxxx"_s, u""_s, false, 3, 3},
        {u"xxxxxxxxxxxxxxxx𐐨"_s, u"𐐀"_s, false, 0, 16},
        {u"xxxxxxxxxxxxxxxxÜ28"_s, u"Ü28"_s, false, 0, 16},
        {u"xxxxxxxxxxxxxxxxxxxlove"_s, u"LOVE"_s, false, 0, 19},
        {u"lovexxxxxxxxxxxxxxxxxxx"_s, u"LOVE"_s, false, 0, 0},
        {u"xxxxxxxxxxxxxxxx𐐨z"_s, u"𐐀Z"_s, false, 0, 16},
        {u"xxxxxxxxxxxxxxxxqzq"_s, u"QZQ"_s, false, 0, 16},
        {u"short"_s, u"shortest"_s, true, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TermFinder(c.term, c.caseSensitive).In(c.text, c.from), c.expected) << c.text.toStdString();
        // IndexOf must pass the same cases, as it is the measure for the random rounds below.
        EXPECT_EQ(SimpleUpperCase::IndexOf(c.text, c.term, c.from, c.caseSensitive), c.expected) << c.text.toStdString();
    }
    QRandomGenerator random(99);
    for (int round = 0; round < 5000; ++round) {
        const QString text = RandomText(random, 40);
        const QString term = SimpleUpperCase::Of(RandomText(random, 3));
        // The text may be shorter than from, so the searches must also agree on a start beyond its
        // end.
        const qsizetype from = random.bounded(4);
        ASSERT_EQ(TermFinder(term, false).In(text, from), SimpleUpperCase::IndexOf(text, term, from, false));
        ASSERT_EQ(TermFinder(term, true).In(text, from), text.indexOf(term, from));
    }
}

TEST(PlainSearch, RowsKeepPlaylistOrderOnEveryNumberOfThreads) {
    TWideSongArray songs;
    for (int row = 0; row < 1000; ++row) songs.push_back(Row({.artist = QString::number(row % 7), .title = u"t"_s}));
    const TSearchCriteria criteria{.relation = wrAny};
    const std::vector<int> single = MatchingRows(songs, criteria, u"3 5"_s, 1);
    // 1000 is 142 * 7 + 6, so the remainders 3 and 5 occur 143 times each, 286 rows together.
    // Without this check, results that are all empty would agree as well.
    ASSERT_EQ(single.size(), 286u);
    for (const size_t parts : {2u, 3u, 7u, 16u}) EXPECT_EQ(MatchingRows(songs, criteria, u"3 5"_s, parts), single);
    // More parts than rows: each row must still come exactly once and in order.
    EXPECT_EQ(MatchingRows(TWideSongArray(3), {.columns = {}, .inverse = true}, u"x"_s, 5), (std::vector<int>{0, 1, 2}));
}

}  // namespace
