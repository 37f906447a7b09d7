/*
 * Checks the sorting of song rows at three levels: the text a row is compared by, the order a
 * whole list gets from these texts, and the state a header click leaves behind. Rows carry a name
 * in their path field, and orders are compared as lists of those names. The order tests sort
 * copies, either in place or through an order computed apart and applied afterwards. The column
 * tests run a click's job to its end on a small store and also look at the row counts the view was
 * told.
 */
#include "base/parallel_parts.h"
#include "library/column_sort.h"
#include "library/song_sort.h"
#include "library/song_store.h"
#include "library/song_store_view.h"
#include "library/store_job.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/forced_parts.h"
#include "support/recording_view.h"

namespace {

// A row whose path names it, so tests can read back the order.
TWideSong Row(const QString& name, std::initializer_list<std::pair<SongField, QString>> fields) {
    TWideSong song;
    song.Set(path, name);
    for (const auto& [field, text] : fields) song.Set(field, text);
    return song;
}

QStringList Names(SongRows songs) {
    QStringList names;
    for (const TWideSong& song : songs) names << song[path];
    return names;
}

// Takes the rows by value, so the caller's list keeps its order and can be sorted again from the
// same start, once ascending and once descending.
QStringList Sorted(TWideSongArray songs, SongField field, bool descending = false) {
    SortSongs(songs, field, descending);
    return Names(songs);
}

TEST(SongSort, OrdersRowsByTheirSortTexts) {
    struct Case {
        const char* what;
        SongField field;
        TWideSongArray rows;
        QStringList ascending;
    };
    // A length is compared as its digits read as one number: 3:05 gives 305, 59:58 gives 5958,
    // 0:59:59 gives 5959 and 1:00:00 gives 10000, which is the order by time. Years are compared
    // as numbers too, so 85 comes before 1999 although it starts with the larger digit.
    const Case cases[] = {
        {"artist, then title", artist,
         {Row("Bx", {{artist, "B"}, {title, "x"}}), Row("Az", {{artist, "A"}, {title, "z"}}),
          Row("Ay", {{artist, "a"}, {title, "Y"}})},
         {"Ay", "Az", "Bx"}},
        {"album, then track as a number, then artist and title", album,
         {Row("t10", {{album, "Best"}, {track, "10"}}), Row("t2", {{album, "Best"}, {track, "2"}}),
          Row("other", {{album, "Alpha"}, {track, "30"}}), Row("t2b", {{album, "Best"}, {track, "2"}, {artist, "A"}})},
         {"other", "t2", "t2b", "t10"}},
        {"lengths by time across the hour switch", length,
         {Row("1:00:00", {{length, "1:00:00"}}), Row("59:58", {{length, "59:58"}}),
          Row("0:59:59", {{length, "0:59:59"}}), Row("3:05", {{length, "3:05"}})},
         {"3:05", "59:58", "0:59:59", "1:00:00"}},
        {"equal texts after normalising keep their order", genre,
         {Row("AERZTE", {{genre, "AERZTE"}}), Row("Ärzte", {{genre, u"Ärzte"_qs}}), Row("Aerzte", {{genre, "Aerzte"}}),
          Row("aerzte", {{genre, "aerzte"}})},
         {"AERZTE", "Ärzte", "Aerzte", "aerzte"}},
        {"letters outside a-z sort after the plain letters", genre,
         {Row("éclair", {{genre, u"éclair"_qs}}), Row("zebra", {{genre, "zebra"}}), Row("Zz", {{genre, "Zz"}}),
          Row("echo", {{genre, "echo"}})},
         {"echo", "zebra", "Zz", "éclair"}},
        {"an empty track is no number: its key is the row number alone", track,
         {Row("empty1", {}), Row("5", {{track, "5"}}), Row("empty3", {}), Row("12", {{track, "12"}})},
         {"5", "12", "empty1", "empty3"}},
        {"years as numbers, other texts as text", year,
         {Row("1999", {{year, "1999"}}), Row("unknown", {{year, "unknown"}}), Row("85", {{year, "85"}})},
         {"85", "1999", "unknown"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(c.rows, c.field), c.ascending) << c.what;
        // Ties turn round as well: the four genre rows with equal texts must come out last row
        // first. A stable sort with only its comparison turned over would keep them in list order
        // and fail here.
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Sorted(c.rows, c.field, true), descending) << c.what << " (descending is the exact reverse)";
    }
}

TEST(SongSort, SortTextNormalisesToTheCodePage) {
    struct Case { const char16_t* text; const char16_t* sortText; };
    // Only a to z are upper-cased; umlauts become two letters and ß becomes SS. Upper-case Ç loses
    // its cedilla while lower-case ç stays as it is. A character outside the code page gives one
    // question mark, also when it takes two UTF-16 units, as in a😀b, or is half of such a pair.
    const Case cases[] = {
        {u"Ärzte", u"AERZTE"},   {u"äöü ÄÖÜ", u"AEOEUE AEOEUE"}, {u"Straße", u"STRASSE"},
        {u"Ça ça", u"CA çA"},    {u"éclair", u"éCLAIR"},         {u"œuvre", u"œUVRE"},
        {u"€uro", u"€URO"},      {u"Ωmega", u"?MEGA"},           {u"a😀b", u"A?B"},
        {u"\xD800x", u"?X"},     {u"", u""},
    };
    for (const Case& c : cases) {
        const TWideSong song = Row({}, {{genre, QString::fromUtf16(c.text)}});
        EXPECT_EQ(SortText(song, genre), QString::fromUtf16(c.sortText)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(SongSort, NumberFieldsArePaddedWhenTheIntegerConversionAcceptsThem) {
    struct Case { SongField field; const char* text; const char* sortText; };
    // Accepted texts are filled up to nine characters with zeros in front, sign and prefix
    // included. So 0x1f gets five zeros and x1F gets six, and both end as 000000X1F. The slash or
    // colon is dropped first, 3/12 giving 312. A leading space is accepted, a trailing one is not,
    // and a rejected text is only upper-cased. Ten digits are longer than the padding and stay as
    // they are.
    const Case cases[] = {
        {track, "7", "000000007"},       {track, "0012", "000000012"},     {track, " 12", "000000 12"},
        {track, "-5", "0000000-5"},      {track, "+7", "0000000+7"},       {track, "$1f", "000000$1F"},
        {track, "x1F", "000000X1F"},     {track, "0x1f", "000000X1F"},     {track, "-$A", "000000-$A"},
        {track, "3/12", "000000312"},    {track, "12a", "12A"},            {track, "12 ", "12 "},
        {track, "$", "$"},               {track, "-", "-"},                {track, "0x", "0X"},
        {track, "x", "X"},               {track, " ", " "},                {track, "--5", "--5"},
        {track, "$G1", "$G1"},           {track, "1 2", "1 2"},            {track, "", ""},
        {track, "123456789", "123456789"}, {track, "1234567890", "1234567890"},
        {length, "3:05", "000000305"},   {length, "1:02:05", "000010205"}, {year, "2004", "000002004"},
        {year, "2004/05", "000200405"},  {genre, "12", "12"},              {title, "3:05", "3:05"},
    };
    for (const Case& c : cases) {
        const TWideSong song = Row({}, {{c.field, c.text}});
        EXPECT_EQ(SortText(song, c.field), QString::fromUtf8(c.sortText)) << c.field << " '" << c.text << "'";
    }
}

TEST(SongSort, AlbumTextCarriesThePaddedTrackArtistAndTitle) {
    const TWideSong song = Row({}, {{album, "Best"}, {track, "2"}, {artist, u"Björk"_qs}, {title, "x"}});
    // The padding puts track 2 before track 10 inside an album, although the key is one text.
    EXPECT_EQ(SortText(song, album), u"BEST   000000002   BJOERK   X"_qs);
    // An empty track becomes nine zeros here, while the key of the track column leaves it empty.
    // The six spaces at the end are the separators before the empty artist and the empty title.
    EXPECT_EQ(SortText(Row({}, {{album, "A"}}), album), "A   000000000      ");
}

TEST(SongSort, RowNumbersMakeKeysUniqueAcrossDigitCounts) {
    // Twelve rows with one text: the row numbers run 01 to 12, so the order
    // stays 1..12 and does not become 1, 10, 11, 12, 2, ...
    TWideSongArray rows;
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        rows.push_back(Row(QString::number(i), {{artist, "same"}}));
        expected << QString::number(i);
    }
    EXPECT_EQ(Sorted(rows, artist), expected);
}

TEST(SongSort, OrderBuiltApartGivesTheSortInPlaceAndOnlyReadsTheList) {
    TWideSongArray rows;
    for (int i = 0; i < 500; ++i) {
        // The artist repeats after 61 rows and the title after 5, so rows 305 apart, such as 0 and
        // 305, have equal texts and only their row numbers decide between them.
        rows.push_back(Row(QString::number(i), {{artist, QString::number((i * 7919) % 61)}, {title, QString::number(i % 5)}}));
    }
    const TWideSongArray original = rows;
    for (const size_t parts : ForcedPartCounts) {
        const ForcedParallelParts forced(parts);
        for (const bool descending : {false, true}) {
            JobProgress progress;
            const std::vector<uint32_t> order = SongOrder(rows, artist, descending, &progress);
            EXPECT_EQ(Names(rows), Names(original)) << "the list itself is only read";
            EXPECT_EQ(progress.Done(), progress.Total());
            EXPECT_EQ(progress.Total(), int64_t(rows.size()));
            TWideSongArray reordered = rows;
            // The order goes onto a copy, because the next round must start from the same unsorted
            // rows.
            ApplySongOrder(reordered, order);
            EXPECT_EQ(Names(reordered), Sorted(rows, artist, descending)) << parts << " parts";
        }
    }
}

class ColumnSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetView(&view);
        store.SongList = {Row("b", {{artist, "B"}}), Row("c", {{artist, "C"}}), Row("a", {{artist, "A"}})};
    }
    // A header click with its sort job, if any, run to its end.
    void Click(int column, int viewRowCount) {
        // A null job means that no row has to move, as with the number column or fewer than two
        // shown rows. HeaderClick itself settles column and direction, so these can change without
        // a job.
        if (std::unique_ptr<StoreJob> job = sort.HeaderClick(store, column, viewRowCount)) {
            job->Start({});
            job->Finish();
        }
    }
    SongStore store;
    RecordingView view;
    TColumnSort sort;
};

TEST_F(ColumnSortTest, ClicksOnTheSameColumnTurnTheDirectionOver) {
    Click(1, 3);
    EXPECT_EQ(Names(store.SongList), QStringList({"a", "b", "c"}));
    EXPECT_EQ(sort.Direction(), 0);
    Click(1, 3);
    EXPECT_EQ(Names(store.SongList), QStringList({"c", "b", "a"}));
    EXPECT_EQ(sort.Direction(), 1);
    Click(8, 3);  // another column starts ascending
    EXPECT_EQ(Names(store.SongList), QStringList({"a", "b", "c"}));
    EXPECT_EQ(sort.LastColumn(), 8);
    EXPECT_EQ(sort.Direction(), 0);
    // The view hears zero rows and then the full count at each click, so three clicks leave three
    // such pairs.
    EXPECT_EQ(view.counts, QList<int>({0, 3, 0, 3, 0, 3}));
}

TEST_F(ColumnSortTest, TheNumberColumnMovesNothingButKeepsTheState) {
    EXPECT_EQ(sort.HeaderClick(store, 0, 3), nullptr);
    EXPECT_EQ(Names(store.SongList), QStringList({"b", "c", "a"}));
    EXPECT_EQ(sort.Direction(), 1);  // column 0 was already the last column
    EXPECT_EQ(view.counts, QList<int>({0, 3}));
}

TEST_F(ColumnSortTest, FewerThanTwoShownRowsDoNothing) {
    EXPECT_EQ(sort.HeaderClick(store, 1, 1), nullptr);
    // The count passed in decides, not the size of SongList, which still holds three rows here.
    EXPECT_EQ(sort.HeaderClick(store, 1, 0), nullptr);  // the view is empty after "hide all"
    EXPECT_EQ(Names(store.SongList), QStringList({"b", "c", "a"}));
    EXPECT_EQ(sort.LastColumn(), 0);
    EXPECT_TRUE(view.counts.isEmpty());
}

TEST_F(ColumnSortTest, InSearchModeOnlyTheResultIsSorted) {
    // These rows are not in SongList at all, so a sort of the wrong list would show in both checks
    // below.
    store.FoundList.SetOwnRows({Row("y", {{artist, "Y"}}), Row("x", {{artist, "X"}})});
    store.SearchMode = true;
    Click(1, 2);
    EXPECT_EQ(Names(store.FoundList), QStringList({"x", "y"}));
    EXPECT_EQ(Names(store.SongList), QStringList({"b", "c", "a"}));
}

}  // namespace
