#include "base/background_release.h"
#include "library/playlist_file.h"
#include "library/song_sort.h"
#include "library/song_store.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

QStringList Titles(SongRows rows) {
    QStringList titles;
    for (const TWideSong& song : rows) titles << song[title];
    return titles;
}

class FoundListTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d", "e"}) store.AppendSong(TWideSong({QString(), QString::fromUtf8(name)}));
        store.FoundList.SetRows({1, 3});
    }

    SongStore store;
};

// Changes of SongList that keep the found rows leave them row numbers:
// appending, deleting other rows, sorting.
TEST_F(FoundListTest, RowNumbersFollowSongListWithoutCopies) {
    store.AppendSong(TWideSong({QString(), QStringLiteral("f")}));
    store.LVDeleteSelected({{0, 0}, {2, 2}});
    EXPECT_EQ(Titles(store.SongList), (QStringList{"b", "d", "e", "f"}));
    EXPECT_EQ(Titles(store.FoundList), (QStringList{"b", "d"}));
    store.ApplyShownOrder(SongOrder(store.SongList, title, true));
    EXPECT_EQ(Titles(store.SongList), (QStringList{"f", "e", "d", "b"}));
    EXPECT_EQ(Titles(store.FoundList), (QStringList{"b", "d"}));
    EXPECT_FALSE(store.FoundList.HoldsOwnRows());
}

// The result keeps what the search found when SongList loses a found row,
// is cut short, emptied or replaced.
TEST_F(FoundListTest, RowsSongListLosesStayInTheResult) {
    const std::function<void(SongStore&)> changes[] = {
        [](SongStore& s) { s.LVDeleteSelected({{3, 4}}); },
        [](SongStore& s) { s.TruncateSongList(2); },
        [](SongStore& s) { s.Clear(); },
        [](SongStore& s) {
            SongStore other;
            s.SwapSongList(other);
        },
    };
    for (const auto& change : changes) {
        store.FoundList.SetRows({1, 3});
        change(store);
        EXPECT_TRUE(store.FoundList.HoldsOwnRows());
        EXPECT_EQ(Titles(store.FoundList), (QStringList{"b", "d"}));
        // Deleting in search mode works on the kept rows.
        store.SearchMode = true;
        store.LVDeleteSelected({{0, 0}});
        EXPECT_EQ(Titles(store.FoundList), QStringList{"d"});
        store.SearchMode = false;
        store.Clear();
        for (const char* name : {"a", "b", "c", "d", "e"}) store.AppendSong(TWideSong({QString(), QString::fromUtf8(name)}));
    }
}

// Rows of a loaded playlist share large text blocks; a result kept over
// "Playlist Laden" holds its own rows' texts, not the replaced list's blocks.
TEST(FoundListOfLoadedRows, AReplacedListLeavesTheResultOnlyItsRowsTexts) {
    TempTree tree;
    QByteArray text = "\xEF\xBB\xBF";
    for (int i = 0; i < 20000; ++i) text += "Artist|Title " + QByteArray::number(i) + "|1:00|Album|1|2000|Pop|/music/" + QByteArray::number(i) + ".mp3\r\n";
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), text);
    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, playlist, &error)) << error.toStdString();
    store.FoundList.SetRows({7, 19999});
    const QString sharedBefore = store.FoundList[0][path];
    ASSERT_GT(sharedBefore.capacity(), 1000) << "the loaded rows were expected to share a block";

    store.Clear();
    ASSERT_TRUE(ReadPlaylist(store, playlist, &error)) << error.toStdString();
    WaitForBackgroundReleases();
    ASSERT_EQ(Titles(store.FoundList), (QStringList{"Title 7", "Title 19999"}));
    for (const TWideSong& song : store.FoundList) {
        const qsizetype own = song.View(title).size() + 1 + song.View(path).size();
        EXPECT_LE(song[path].capacity(), own + 1) << song[path].toStdString();
    }
}

}  // namespace
