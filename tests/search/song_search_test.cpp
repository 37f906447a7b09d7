/*
 * Runs searches against a real song store with a recording view attached and checks the rows
 * found, the status text, the row counts sent to the view and the signals raised. The fixture
 * fills the store with three songs; a test sets the word and criteria on the search object and
 * starts it by a click, by refreshing the store in search mode, or in the two steps of preparing
 * and showing. Results are read back from the store's found list, apart from the full playlist.
 * The last test builds its own store, to let the search end before it.
 */
#include "search/song_search.h"

#include "base/parallel_parts.h"
#include "library/song_store.h"
#include "library/song_store_events.h"
#include "library/song_store_view.h"
#include "song_rows.h"
#include "support/forced_parts.h"
#include "text/language.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include "support/recording_view.h"

namespace {

// Reduces a list to its titles in row order, so that one comparison covers which rows are there,
// how many and in what order.
QStringList Titles(SongRows list) {
    QStringList titles;
    for (const TWideSong& song : list) titles << song[title];
    return titles;
}

// Two artists differ in case alone, so a search for "abba" finds two rows unless it is case
// sensitive. The lengths add up to 12:01, and those of the two Abba songs to 6:06.
class SongSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is set without an object and a test below leaves it at "fr", so each test
        // starts from English before comparing texts.
        Language::SetCode(u"en"_s);
        store.ApplyLanguage();
        store.SetView(&view);
        store.AppendSong(Row({.artist = u"Abba"_s, .title = u"Waterloo"_s, .length = u"2:45"_s}));
        store.AppendSong(Row({.artist = u"Queen"_s, .title = u"Bohemian Rhapsody"_s, .length = u"5:55"_s}));
        store.AppendSong(Row({.artist = u"ABBA"_s, .title = u"Mamma Mia"_s, .length = u"3:21"_s}));
        QObject::connect(&search, &SongSearch::ForgetQueuedSong, [this] { ++forgotten; });
    }
    // Clears the recorded counts first, so that afterwards they hold just what this one search
    // sent to the view.
    void Search(const QString& word) {
        search.SearchWord = word;
        view.counts.clear();
        search.SuchenClick();
    }

    // The order matters: the store is built with the events and the search with the store, and
    // destruction runs in reverse, so the search goes while its store still exists.
    SongStoreEvents events;
    SongStore store{&events};
    RecordingView view;
    SongSearch search{store};
    int forgotten = 0;
};

TEST_F(SongSearchTest, FillsFoundListInPlaylistOrderAndWritesTheFoundText) {
    // The found text must reach the status even with this flag on, and the search must leave the
    // flag as it was.
    store.StatusShowsSong = true;
    Search(u"abba"_s);
    EXPECT_TRUE(store.SearchMode);
    EXPECT_EQ(Titles(store.FoundList), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s}));
    EXPECT_EQ(store.SongList.size(), 3u);
    // The view is told of 0 rows first and of the 2 found rows after that.
    EXPECT_EQ(view.counts, (QList<int>{0, 2}));
    EXPECT_EQ(view.status, u"2 Files Found (6min 6sec)"_s);
    EXPECT_TRUE(store.StatusShowsSong);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(SongSearchTest, FoundTextInBothLanguages) {
    // With no rows found the time is left out but the space before it stays. An unlisted language
    // such as "fr" gets the English text, and one row is still counted as "Files".
    struct Case { QString language; QString word; QString status; };
    const Case cases[] = {
        {u"de"_s, u"abba"_s, u"2 Dateien gefunden (6min 6sec)"_s},
        {u"en"_s, u"abba"_s, u"2 Files Found (6min 6sec)"_s},
        {u"de"_s, u"nothing"_s, u"0 Dateien gefunden "_s},
        {u"en"_s, u"nothing"_s, u"0 Files Found "_s},
        {u"fr"_s, u"queen"_s, u"1 Files Found (5min 55sec)"_s},
    };
    for (const Case& c : cases) {
        // ApplyLanguage is not called again: the found text follows the language code set at the
        // time of the search.
        Language::SetCode(c.language);
        Search(c.word);
        EXPECT_EQ(view.status, c.status);
        EXPECT_TRUE(store.SearchMode);
    }
}

TEST_F(SongSearchTest, EmptyPlaylistFindsNothingInSearchMode) {
    store.Clear();
    Search(u"abba"_s);
    EXPECT_TRUE(store.SearchMode);
    EXPECT_TRUE(store.FoundList.empty());
    EXPECT_EQ(view.status, u"0 Files Found "_s);
}

// Only the mode, the view and the status go back to the whole playlist; the found list is left
// alone. Both clicks raise ForgetQueuedSong, the one with the empty word too.
TEST_F(SongSearchTest, EmptySearchWordShowsAllAndKeepsTheLastResult) {
    Search(u"queen"_s);
    Search(QString());
    EXPECT_FALSE(store.SearchMode);
    EXPECT_EQ(Titles(store.FoundList), QStringList{u"Bohemian Rhapsody"_s});
    EXPECT_EQ(view.counts.last(), 3);
    EXPECT_EQ(view.status, u"3 Files Loaded (12min 1sec)"_s);
    EXPECT_EQ(forgotten, 2);
}

TEST_F(SongSearchTest, RefreshInSearchModeSearchesAgainWithTheCriteriaOfThatMoment) {
    Search(u"Abba"_s);
    store.AppendSong(Row({.artist = u"Abba"_s, .title = u"SOS"_s, .length = u"3:00"_s}));
    // With case now significant "ABBA" drops out, while the row just added comes in, so the result
    // changes only if the refresh really searches again.
    search.Criteria.caseSensitive = true;
    view.counts.clear();
    store.RefreshList();
    EXPECT_TRUE(store.SearchMode);
    EXPECT_EQ(Titles(store.FoundList), (QStringList{u"Waterloo"_s, u"SOS"_s}));
    EXPECT_EQ(view.counts.last(), 2);
    // The count of the result, the total time of the whole playlist.
    EXPECT_EQ(view.status, u"2 Files Loaded (15min 1sec)"_s);
    // One signal came from the click and one from the refresh.
    EXPECT_EQ(forgotten, 2);

    // With the word gone, the next refresh leaves search mode and shows all four rows.
    search.SearchWord.clear();
    store.RefreshList();
    EXPECT_FALSE(store.SearchMode);
    EXPECT_EQ(view.counts.last(), 4);
    EXPECT_EQ(view.status, u"4 Files Loaded (15min 1sec)"_s);
}

TEST_F(SongSearchTest, RowsDeletedFromTheResultComeBackWithTheNextSearch) {
    Search(u"abba"_s);
    store.LVDeleteSelected({{0, 0}});
    EXPECT_EQ(Titles(store.FoundList), QStringList{u"Mamma Mia"_s});
    // Deleting in search mode takes the row out of the found list only; the playlist keeps its
    // three songs, which is why the next search finds it again.
    EXPECT_EQ(store.SongList.size(), 3u);
    Search(u"abba"_s);
    EXPECT_EQ(Titles(store.FoundList), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s}));
}

// The result keeps all eight texts of what it found, also once the
// playlist it was found in is cleared.
TEST_F(SongSearchTest, FoundRowsKeepAllEightTextsWhenThePlaylistIsCleared) {
    store.Clear();
    // The eight texts all differ, so one that is lost or swapped shows up in the comparison.
    const TWideSong full = {u"a"_s, u"t"_s, u"1:00"_s, u"al"_s, u"3"_s, u"1999"_s, u"Pop"_s, u"/m/a.mp3"_s};
    store.AppendSong(full);
    Search(u"t"_s);
    ASSERT_EQ(store.FoundList.size(), 1u);
    EXPECT_EQ(store.FoundList[0], full);
    store.Clear();
    // A new row may take over storage the cleared playlist gave up; a result that merely pointed
    // at the old rows could show its texts here.
    store.AppendSong({u"b"_s, u"u"_s});
    ASSERT_EQ(store.FoundList.size(), 1u);
    EXPECT_EQ(store.FoundList[0], full);
}

TEST_F(SongSearchTest, EveryPartCountFindsWhatOnePartFinds) {
    // Artists repeat every five rows, so "band" finds all 40 and "band 3" finds 8 (rows 3, 8, ...
    // 38). "abba" still finds the two songs of the fixture.
    for (int row = 0; row < 40; ++row) {
        store.AppendSong(Row({.artist = u"Band %1"_s.arg(row % 5), .title = QString::number(row),
                              .length = u"%1:%2"_s.arg(row % 4).arg(row % 60, 2, 10, QLatin1Char('0'))}));
    }
    // A wide result, then narrower ones, so the old rows are released too.
    const QString words[] = {u"band"_s, u"band 3"_s, u"abba"_s, u"nothing"_s};
    const auto results = [&] {
        std::vector<std::pair<QStringList, QString>> found;
        for (const QString& word : words) {
            Search(word);
            found.emplace_back(Titles(store.FoundList), view.status);
        }
        return found;
    };
    // The reference comes from one part; the block ends the forcing before other counts are
    // forced.
    std::vector<std::pair<QStringList, QString>> onePart;
    {
        const ForcedParallelParts forced(1);
        onePart = results();
    }
    // Guards the reference itself: if every part count found nothing, the comparisons below would
    // still agree.
    ASSERT_EQ(onePart[0].first.size(), 40u);
    ASSERT_EQ(onePart[1].first.size(), 8u);
    for (const size_t parts : ForcedPartCounts) {
        const ForcedParallelParts forced(parts);
        EXPECT_EQ(results(), onePart) << parts << " parts";
    }
}

// The search while typing runs in two steps; the result is the one of a
// search in one, and the store is untouched until it is shown.
TEST_F(SongSearchTest, APreparedSearchShowsWhatSuchenClickShows) {
    const TSearchCriteria regex{.regex = true};
    struct Case { const char* word; TSearchCriteria criteria; };
    const Case cases[] = {{"abba", {}}, {"rhapsody", {}}, {"nothing", {}}, {"^(wat|mam)", regex}};
    for (const Case& c : cases) {
        search.Criteria = c.criteria;
        Search(QString::fromUtf8(c.word));
        const QStringList titles = Titles(store.FoundList);
        const QString status = view.status;
        const QList<int> counts = view.counts;

        // Puts another result in the store, which must still be there after the prepared search
        // has run and until ShowFound replaces it.
        Search(u"queen"_s);
        search.SearchWord = QString::fromUtf8(c.word);
        const auto prepared = search.PrepareSearch();
        // The word and criteria are those of the moment it was prepared.
        search.SearchWord = u"abba"_s;
        search.Criteria = {};
        // Taken after preparing, so the one signal expected below comes from running and showing
        // the result together.
        const int forgottenBefore = forgotten;
        view.counts.clear();
        FoundRows found = prepared(SearchCancel());
        EXPECT_EQ(Titles(store.FoundList), QStringList{u"Bohemian Rhapsody"_s}) << c.word;
        EXPECT_TRUE(view.counts.isEmpty()) << c.word;
        search.ShowFound(std::move(found));
        EXPECT_EQ(Titles(store.FoundList), titles) << c.word;
        EXPECT_EQ(view.status, status) << c.word;
        EXPECT_EQ(view.counts, counts) << c.word;
        EXPECT_TRUE(store.SearchMode) << c.word;
        EXPECT_EQ(forgotten, forgottenBefore + 1) << c.word;
    }
}

TEST_F(SongSearchTest, ACancelledSearchStopsBetweenRowsAndAHookSeesTheCancel) {
    for (int row = 0; row < 100; ++row) store.AppendSong(Row({.artist = u"Abba"_s, .title = QString::number(row)}));
    // The hook assigns this on each run, so an uncancelled run sets it back to false and the check
    // holds in later rounds of the loops.
    bool cancelSeen = false;
    const QMetaObject::Connection hook =
        QObject::connect(&search, &SongSearch::BeforePreparedMatching, [&](const SearchCancel& cancel) { cancelSeen = cancel.Requested(); });
    for (const bool regex : {false, true}) {
        for (const size_t parts : {1u, 3u}) {
            const ForcedParallelParts forced(parts);
            search.Criteria = {.regex = regex};
            search.SearchWord = u"abba"_s;
            SearchCancel cancel;
            // The 100 rows added here and the two Abba songs of the fixture.
            EXPECT_EQ(search.PrepareSearch()(cancel).rows.size(), 102u);
            EXPECT_FALSE(cancelSeen);
            cancel.Request();
            EXPECT_TRUE(search.PrepareSearch()(cancel).rows.empty()) << regex << parts;
            EXPECT_TRUE(cancelSeen);
        }
    }
    // The search in one step does not stop there.
    QObject::disconnect(hook);
    QObject::connect(&search, &SongSearch::BeforePreparedMatching, [](const SearchCancel&) { ADD_FAILURE() << "hook called by SuchenClick"; });
    Search(u"abba"_s);
    EXPECT_EQ(store.FoundList.size(), 102u);
}

// Preparing leaves the generation alone, while a search, showing all and a refresh that searches
// each raise it. A caller who kept the number from the time of preparing can thus tell that its
// result is out of date.
TEST_F(SongSearchTest, SearchesAndShowingAllCountAsNewerThanAPreparedSearch) {
    const uint64_t start = search.Generation();
    search.SearchWord = u"abba"_s;
    (void)search.PrepareSearch();
    EXPECT_EQ(search.Generation(), start);
    search.SuchenClick();
    EXPECT_GT(search.Generation(), start);
    const uint64_t searched = search.Generation();
    search.AlleClick();
    EXPECT_GT(search.Generation(), searched);
    const uint64_t shownAll = search.Generation();
    // A refresh searches again only in search mode, so the mode is switched on by hand; the word
    // is still "abba".
    store.SearchMode = true;
    store.RefreshList();  // searches again
    EXPECT_GT(search.Generation(), shownAll);
}

// An empty word leaves search mode: the refresh shows whether a search ran.
TEST(SongSearchHook, LeavingTheStoreUnhooksTheSearch) {
    SongStoreEvents events;
    SongStore store(&events);
    {
        SongSearch search(store);
        // The search word was never set, so a refresh that reaches the search turns this mode off.
        store.SearchMode = true;
        store.RefreshList();
        EXPECT_FALSE(store.SearchMode);
    }
    store.SearchMode = true;
    // The search object is gone, so nothing may react to this refresh; the mode staying on shows
    // that no search ran.
    store.RefreshList();
    EXPECT_TRUE(store.SearchMode);
}

}  // namespace
