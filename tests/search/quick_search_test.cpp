/*
 * Tests the quick search, which looks for the value of one column of a song. QuickSearchValue
 * takes that value from a row or from the tags of a file, with FolderOfPath's kind of result
 * standing in for the path. RunQuickSearch then sends it through SongSearch under criteria of its
 * own and restores those of the user. The fixture's store receives the result, which Found turns
 * back into row numbers.
 */
#include "search/quick_search.h"

#include "library/song_store.h"
#include "search/song_search.h"
#include "song_rows.h"
#include "tags/audio_info.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The folder keeps its closing delimiter, and a path without one has an empty folder.
TEST(FolderOfPath, EndsAtTheLastDelimiterOfThePathAsStored) {
    const struct {
        QString path;
        QString folder;
    } cases[] = {
        {u"/music/Abba/Waterloo.mp3"_s, u"/music/Abba/"_s},
        {u"Music/x.mp3"_s, u"Music/"_s},
        {u"x.mp3"_s, u""_s},
        {u"/music/"_s, u"/music/"_s},
        // Written on Windows: "\" and ":" end the folder.
        {u"C:\\Music\\Abba\\Waterloo.mp3"_s, u"C:\\Music\\Abba\\"_s},
        {u"Music\\x.mp3"_s, u"Music\\"_s},
        // In a Linux name "\" and ":" are letters.
        {u"/music/a\\b.mp3"_s, u"/music/"_s},
        {u"C:x.mp3"_s, u""_s},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path.toStdString();
}

TEST(QuickSearchValue, TakesTheColumnOfARowOrTheValuesOfAFile) {
    const TWideSong row = Row({u"Abba"_s, u"Waterloo"_s, u"2:45"_s, u"Gold"_s, u"3"_s, u"1974"_s, u"Pop"_s, u"/m/Abba/w.mp3"_s});
    for (int column = 0; column < 7; ++column) EXPECT_EQ(QuickSearchValue(row, column), row[column]);
    // Column 7 gives the folder, not the stored path, so it is left out of the loop above.
    EXPECT_EQ(QuickSearchValue(row, 7), u"/m/Abba/"_s);

    TAudioInfo info;
    info.Artist = u"Abba"_s;
    info.Title = u"Waterloo"_s;
    info.Album = u"Gold"_s;
    info.Track = u"3"_s;
    info.Year = u"1974"_s;
    info.Genre = u"Pop"_s;
    // 3725 seconds are 3600 + 120 + 5, shown as 1:02:05.
    info.Seconds = 3725;
    const QStringList expected = {u"Abba"_s, u"Waterloo"_s, u"1:02:05"_s, u"Gold"_s, u"3"_s, u"1974"_s, u"Pop"_s, u"/m/Abba/"_s};
    for (int column = 0; column < QuickSearchColumnCount; ++column) {
        EXPECT_EQ(QuickSearchValue(info, u"/m/Abba/w.mp3"_s, column), expected[column]) << column;
    }
    // A length of zero still gives a text, not an empty value.
    info.Seconds = 0;
    EXPECT_EQ(QuickSearchValue(info, u"/m/Abba/w.mp3"_s, 2), u"0:00"_s);
}

class RunQuickSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const RowTexts& texts : std::initializer_list<RowTexts>{
                 {.artist = u"Abba"_s, .title = u"Waterloo"_s, .album = u"Gold"_s, .path = u"/m/Abba/Waterloo.mp3"_s},
                 {.artist = u"ABBA"_s, .title = u"Help!"_s, .path = u"/m/Abba/Live/x.mp3"_s},
                 {.artist = u"abba"_s, .title = u"Song (Live)"_s, .path = u"/M/ABBA/y.mp3"_s},
                 {.artist = u"Abba Tribute"_s, .album = u"Abba"_s, .path = u"/m/AbbaX/z.mp3"_s},
                 {.artist = u"Queen"_s, .album = u"abba"_s, .path = u"/m/Queen/q.mp3"_s},
             }) {
            store.AppendSong(Row(texts));
        }
    }
    // Recognises a found song by its path, which works because the paths in SetUp differ; two rows
    // with one path would both be listed for each hit.
    std::vector<int> Found() const {
        std::vector<int> rows;
        for (const TWideSong& song : store.FoundList) {
            for (size_t row = 0; row < store.SongList.size(); ++row) {
                if (store.SongList[row][path] == song[path]) rows.push_back(static_cast<int>(row));
            }
        }
        return rows;
    }

    // The store has to stand before the search, which is built from it and therefore must be
    // created later and destroyed earlier.
    SongStore store;
    SongSearch search{store};
};

TEST_F(RunQuickSearchTest, SearchesOneColumnAndPutsTheUsersCriteriaBack) {
    const struct {
        const char* name;
        bool regex;
        int column;
        QString value;
        std::vector<int> found;
    } cases[] = {
        // Exact and in any letter case, though the user searches inversely
        // in the album with every word.
        {"artist", false, 0, u"Abba"_s, {0, 1, 2}},
        // Anywhere in the path: sub-folders count, a longer name does not.
        {"folder", false, 7, u"/m/Abba/"_s, {0, 1, 2}},
        {"regex title", true, 1, u"Help!"_s, {1}},
        // The brackets are a group: the title itself is not found.
        {"regex brackets", true, 1, u"Song (Live)"_s, {}},
    };
    for (const auto& c : cases) {
        // Everything here except regex would spoil the result if it reached the search: with
        // inverse left on, the artist "Abba" would give rows 3 and 4 in place of 0, 1 and 2.
        const TSearchCriteria users{.columns = {album}, .inverse = true, .relation = wrAll, .regex = c.regex};
        search.Criteria = users;
        RunQuickSearch(search, c.column, c.value);
        EXPECT_EQ(Found(), c.found) << c.name;
        EXPECT_EQ(search.Criteria, users) << c.name;
        EXPECT_EQ(search.SearchWord, c.value) << c.name;
        EXPECT_TRUE(store.SearchMode) << c.name;
    }
}

TEST_F(RunQuickSearchTest, AnEmptyValueShowsAllSongs) {
    search.SearchWord = u"abba"_s;
    // Runs an ordinary search first, so that the empty value has a search word and a result to
    // clear.
    search.SuchenClick();
    RunQuickSearch(search, 4, QString());
    EXPECT_FALSE(store.SearchMode);
    EXPECT_TRUE(search.SearchWord.isEmpty());
    EXPECT_EQ(search.Criteria, TSearchCriteria());
}

}  // namespace
