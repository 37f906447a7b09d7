/*
 * Runs a song store against real files in a temporary tree and a view that records what it is
 * told. Rows come from tags, files, folders, arguments and playlists and go by ranges or all at
 * once, while the tests compare rows, status text and view counts. SongList is the whole playlist;
 * FoundList is a search result made of row numbers into SongList or of rows of its own, and
 * SearchMode picks which of the two is shown. The longer tests mix changes to both lists and check
 * that result, play times, saved states and change signals still agree.
 */
#include "base/parallel_parts.h"
#include "library/length_text.h"
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "library/song_store_events.h"
#include "library/song_sort.h"
#include "library/song_store_view.h"
#include "support/temp_tree.h"
#include "tags/audio_info.h"
#include "text/language.h"
#include "text/path_names.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <iterator>
#include <random>

#include "support/recording_view.h"

namespace {

TWideSong Row(const QString& artistText, const QString& lengthText = QStringLiteral("0:00")) {
    TWideSong song;
    song.Set(artist, artistText);
    song.Set(length, lengthText);
    return song;
}

QStringList Artists(SongRows list) {
    QStringList names;
    for (const TWideSong& song : list) names << song[artist];
    return names;
}

// Members are built in the order they stand in and destroyed in reverse, so events exists before
// the store that gets its address, and outlives it.
class SongStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language::SetCode(QStringLiteral("en"));
        // The store takes its status texts from the current language at this call, so the language
        // code has to be set before it.
        store.ApplyLanguage();
        store.SetView(&view);
        // Relative paths and the first place DateiFinden looks in depend on this folder; tests
        // reach both by writing files below prog.
        store.SetProgramFolder(tree.MakeDir(QStringLiteral("prog")));
    }
    TempTree tree;
    SongStoreEvents events;
    SongStore store{&events};
    RecordingView view;
};

TEST_F(SongStoreTest, AddFileSplitsTitlesOfTheFormArtistDashTitle) {
    // The values a reader may deliver: the MPEG reader's title of an untagged
    // file is the file name with its extension.
    struct Case { const char* artist; const char* title; const char* expectedArtist; const char* expectedTitle; };
    // The text before the first separator becomes the artist. In "A - B - A - C" the later "A - "
    // goes as well, which leaves "B - C". A split also drops .ogg, .wma, .wav and .mp3 wherever
    // they stand in these names, but only in lower case, so B.MP3 keeps its ending. Without a
    // separator, or with an artist already known, the title stays untouched.
    const Case cases[] = {
        {"", "Artist - Title.mp3", "Artist", "Title"},
        {"", "A - B.MP3", "A", "B.MP3"},
        {"", "A - B - A - C", "A", "B - C"},
        {"", " - X", "", "X"},
        {"", "x.ogg - y.wma.wav", "x", "y"},
        {"", "NoSeparator.mp3", "", "NoSeparator.mp3"},
        {"Known", "A - B.mp3", "Known", "A - B.mp3"},
    };
    for (const Case& c : cases) {
        TAudioInfo info;
        info.Artist = QString::fromUtf8(c.artist);
        info.Title = QString::fromUtf8(c.title);
        info.Seconds = 185;
        info.Album = QStringLiteral("Al");
        info.Track = QStringLiteral("7");
        info.Year = QStringLiteral("1999");
        info.Genre = QStringLiteral("Rock");
        store.AddFileFromInfo(info, QStringLiteral("/music/file.mp3"), false);
        const TWideSong& song = store.SongList.back();
        EXPECT_EQ(song[artist], QString::fromUtf8(c.expectedArtist)) << c.title;
        EXPECT_EQ(song[title], QString::fromUtf8(c.expectedTitle)) << c.title;
        // Artist and title are taken from the row itself, as they were checked just above. What
        // this line adds is the other six fields and their places, with 185 seconds written as
        // 3:05.
        EXPECT_EQ(song, (TWideSong{song[artist], song[title], "3:05", "Al", "7", "1999", "Rock", "/music/file.mp3"}));
    }
}

TEST_F(SongStoreTest, AddFileOfFilesWithoutReaderTakesTheFileNameValues) {
    struct Case { const char* name; const char* artist; const char* title; };
    // The files are written without content, so artist and title can only come from the name.
    // Control characters in a name are kept as they are.
    const Case cases[] = {
        {"Artist - Title.wav", "Artist", "Title"},
        {"Song.wav", "", "Song.wav"},
        {" - X.wav", "", "X"},
        {"Odd \x01\x7f name - T.wav", "Odd \x01\x7f name", "T"},
    };
    for (const Case& c : cases) {
        store.AddFile(tree.Write(QStringLiteral("songs/") + QString::fromUtf8(c.name)), false);
        const TWideSong& song = store.SongList.back();
        EXPECT_EQ(song[artist], QString::fromUtf8(c.artist)) << c.name;
        EXPECT_EQ(song[title], QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(song[length], u"0:00");
    }
}

TEST_F(SongStoreTest, MissingOrUnreadableFilesStillBecomeRows) {
    const QString missing = tree.Abs(QStringLiteral("gone - away.mp3"));
    store.AddFile(missing, false);
    const QString unreadable = tree.Write(QStringLiteral("locked - file.ogg"), "data");
    // An empty permission set takes read access away from the owner too. Only the path of this row
    // is checked below.
    QFile::setPermissions(unreadable, {});
    store.AddFile(unreadable, false);
    ASSERT_EQ(store.SongList.size(), 2u);
    // A file that does not exist gets no artist or title from its name, although "gone - away.mp3"
    // has a separator.
    EXPECT_EQ(store.SongList[0][artist], QString());
    EXPECT_EQ(store.SongList[0][title], QString());
    EXPECT_EQ(store.SongList[0][length], u"0:00");
    EXPECT_EQ(store.SongList[0][path], missing);
    EXPECT_EQ(store.SongList[1][path], unreadable);
}

TEST_F(SongStoreTest, RelativePathsOnlyBelowTheProgramFolderWithExactCase) {
    const QString inside = tree.Write(QStringLiteral("prog/Music/x.wav"));
    const QString otherCase = tree.Write(QStringLiteral("PROG/Music/x.wav"));
    const QString outside = tree.Write(QStringLiteral("elsewhere/x.wav"));
    store.AddFile(inside, true);
    // PROG differs from the program folder only in letter case, and that is enough for the path to
    // stay absolute.
    store.AddFile(otherCase, true);
    store.AddFile(outside, true);
    // The same file as in the first call, now with relative paths not asked for, keeps its full
    // path.
    store.AddFile(inside, false);
    EXPECT_EQ(store.SongList[0][path], u"Music/x.wav");
    EXPECT_EQ(store.SongList[1][path], otherCase);
    EXPECT_EQ(store.SongList[2][path], outside);
    EXPECT_EQ(store.SongList[3][path], inside);
}

TEST_F(SongStoreTest, RepeatedTextsShareOneString) {
    // Each fromUtf8 call makes a string with data of its own, so two rows can share one only if
    // the store itself brought equal texts together.
    store.AppendSong(Row(QString::fromUtf8("Same Artist"), QString::fromUtf8("3:05")));
    store.AppendSong(Row(QString::fromUtf8("Same Artist"), QString::fromUtf8("3:05")));
    EXPECT_TRUE(store.SongList[0][artist].isSharedWith(store.SongList[1][artist]));
    EXPECT_TRUE(store.SongList[0][length].isSharedWith(store.SongList[1][length]));
}

TEST_F(SongStoreTest, DateiFindenPrefersTheProgramFolderThenTheLastPlaylistFolder) {
    tree.Write(QStringLiteral("prog/both.mp3"));
    tree.Write(QStringLiteral("list1/both.mp3"));
    tree.Write(QStringLiteral("list1/two.mp3"));
    tree.Write(QStringLiteral("list2/two.mp3"));
    tree.Write(QStringLiteral("list2/sub/win.mp3"));
    // The folders are tried from the last one back: empty/ has no two.mp3, so the copy in list2
    // wins over the one in list1.
    store.FileSources = {tree.Abs(QStringLiteral("list1/")), tree.Abs(QStringLiteral("list2/")),
                         tree.Abs(QStringLiteral("empty/"))};

    EXPECT_EQ(store.DateiFinden(QStringLiteral("both.mp3")), tree.Abs(QStringLiteral("prog/both.mp3")));
    EXPECT_EQ(store.DateiFinden(QStringLiteral("two.mp3")), tree.Abs(QStringLiteral("list2/two.mp3")));
    EXPECT_EQ(store.DateiFinden(QStringLiteral("nowhere.mp3")), u"nowhere.mp3");
    // Relative paths written on Windows use "\".
    EXPECT_EQ(store.DateiFinden(QStringLiteral("sub\\win.mp3")), tree.Abs(QStringLiteral("list2/sub/win.mp3")));
    // Absolute names, and Windows names with a drive, are never changed.
    EXPECT_EQ(store.DateiFinden(QStringLiteral("C:\\Music\\two.mp3")), u"C:\\Music\\two.mp3");
    EXPECT_EQ(store.DateiFinden(QStringLiteral("/no/such/two.mp3")), u"/no/such/two.mp3");
    // A folder of that name is not a file.
    tree.MakeDir(QStringLiteral("list2/dir.mp3"));
    // An unchanged name is the answer for "not found", here although list2 has an entry called
    // dir.mp3.
    EXPECT_EQ(store.DateiFinden(QStringLiteral("dir.mp3")), u"dir.mp3");
}

TEST_F(SongStoreTest, DeletingSelectedRangesRemovesExactlyTheirRows) {
    // Both ends of a range belong to it, so {1, 2} means two rows. Ranges may come unsorted,
    // overlap, repeat or reach past the list; {-3, 0} removes just row 0. Afterwards the current
    // index is the lowest row number that was deleted, which is 1 for ranges covering rows 1 to 5.
    struct Case { const char* what; RowRanges selected; QStringList kept; int currentIndex; };
    const Case cases[] = {
        {"rows 2 and 4, not adjacent, in any order, one twice", {{3, 3}, {1, 1}, {3, 3}}, {"r0", "r2", "r4", "r5", "r6"}, 1},
        {"overlapping and touching ranges", {{4, 5}, {1, 2}, {2, 3}}, {"r0", "r6"}, 1},
        {"the first and the last row", {{6, 6}, {0, 0}}, {"r1", "r2", "r3", "r4", "r5"}, 0},
        {"everything", {{0, 6}}, {}, 0},
        {"ranges reaching past the list", {{-3, 0}, {5, 99}}, {"r1", "r2", "r3", "r4"}, 0},
    };
    for (const Case& c : cases) {
        store.Clear();
        for (int i = 0; i < 7; ++i) store.AppendSong(Row(QStringLiteral("r%1").arg(i)));
        // Clear and the added rows may have told the view counts already, and only those of the
        // deletion are compared.
        view.counts.clear();
        store.LVDeleteSelected(c.selected);
        EXPECT_EQ(Artists(store.SongList), c.kept) << c.what;
        EXPECT_EQ(store.CurrentIndex, c.currentIndex) << c.what;
        EXPECT_EQ(view.counts, (QList<int>{0, int(c.kept.size())})) << c.what;
    }

    // Nothing selected, or only rows the list does not have: nothing happens.
    view.counts.clear();
    store.CurrentIndex = 2;
    store.LVDeleteSelected({});
    // The list still has the four rows left by the last case, so rows 7 to 9 and row -1 lie
    // outside it on both sides.
    store.LVDeleteSelected({{7, 9}, {-1, -1}});
    EXPECT_EQ(store.SongList.size(), 4u);
    EXPECT_EQ(store.CurrentIndex, 2);
    EXPECT_TRUE(view.counts.isEmpty());
}

TEST_F(SongStoreTest, DeletingInSearchModeShrinksOnlyTheResult) {
    for (const char* name : {"a", "b", "c"}) store.AppendSong(Row(QString::fromUtf8(name)));
    store.FoundList.SetRows({0, 2});
    store.SearchMode = true;
    // Row 0 here is a row of the result, song "a". It leaves the result only, and SongList keeps
    // its three songs.
    store.LVDeleteSelected({{0, 0}});
    EXPECT_EQ(Artists(store.FoundList), (QStringList{"c"}));
    EXPECT_EQ(store.SongList.size(), 3u);
    store.ShowAll();
    EXPECT_FALSE(store.SearchMode);
    EXPECT_EQ(view.counts.mid(view.counts.size() - 2), (QList<int>{0, 3}));
}

TEST_F(SongStoreTest, RefreshListWritesCountSuffixAndTotalOfTheWholePlaylist) {
    store.RefreshList();
    // An empty list has no total at all, but the space in front of it remains.
    EXPECT_EQ(view.status, u"0 Files Loaded ");
    store.AppendSong(Row(QStringLiteral("a"), QStringLiteral("1:00")));
    store.AppendSong(Row(QStringLiteral("b"), QStringLiteral("1:02:05")));
    store.StatusShowsSong = true;
    store.RefreshList();
    EXPECT_FALSE(store.StatusShowsSong);
    // One minute and 1:02:05 are 60 and 3725 seconds, together 3785, which is 1h 3min 5sec.
    EXPECT_EQ(view.status, u"2 Files Loaded (1h 3min 5sec)");

    // In search mode the search runs again; the count is the result's, the
    // total the whole playlist's.
    int searches = 0;
    const QMetaObject::Connection search = QObject::connect(&events, &SongStoreEvents::SearchAgain, [&] {
        ++searches;
        store.FoundList.SetRows({0});
    });
    store.SearchMode = true;
    store.RefreshList();
    // The handler refers to the local counter and would also refill the result at later refreshes,
    // so it is taken off again.
    QObject::disconnect(search);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(view.status, u"1 Files Loaded (1h 3min 5sec)");
    EXPECT_EQ(view.counts.mid(view.counts.size() - 2), (QList<int>{0, 1}));

    Language::SetCode(QStringLiteral("de"));
    store.ApplyLanguage();
    store.SearchMode = false;
    store.RefreshList();
    EXPECT_EQ(view.status, u"2 Dateien geladen (1h 3min 5sec)");
    // Codes other than de and en leave the suffix alone.
    Language::SetCode(QStringLiteral("fr"));
    store.ApplyLanguage();
    // The German suffix set just before is still there, which shows that the unknown code changed
    // nothing.
    EXPECT_EQ(store.LoadedSuffix, u" Dateien geladen");
    // The language code does not belong to the fixture and outlasts it, so the test puts English
    // back.
    Language::SetCode(QStringLiteral("en"));
}

TEST_F(SongStoreTest, ClearHideAllAndShowAll) {
    store.AppendSong(Row(QStringLiteral("a")));
    store.FoundList.SetRows({0});
    store.SearchMode = true;
    store.HideAll();
    EXPECT_FALSE(store.SearchMode);
    EXPECT_EQ(view.counts.back(), 0);
    EXPECT_EQ(view.status, u"No Files Loaded");
    // Hiding touches only what the view shows; the rows stay in the list, and ShowAll brings them
    // back without reading anything again.
    EXPECT_EQ(store.SongList.size(), 1u);
    store.ShowAll();
    EXPECT_EQ(view.counts.back(), 1);

    store.SearchMode = true;
    store.Clear();
    EXPECT_FALSE(store.SearchMode);
    EXPECT_TRUE(store.SongList.empty());
    // The result survives the clearing of the list its row numbers pointed into. Its rows must
    // stay readable too, which the test with random changes checks.
    EXPECT_EQ(store.FoundList.size(), 1u);
    EXPECT_EQ(view.status, u"0 Files Loaded ");
}

TEST_F(SongStoreTest, AddFolderAddsAudioFilesSubFoldersFirstAndHonoursItsOptions) {
    tree.Write(QStringLiteral("music/b.wav"));
    tree.Write(QStringLiteral("music/a.mp3"));
    tree.Write(QStringLiteral("music/Sub/c.mp3"));
    tree.Write(QStringLiteral("music/notes.txt"));
    // A folder whose name ends in .mp3 must not be taken for an audio file.
    tree.MakeDir(QStringLiteral("music/folder.mp3"));
    store.AddFolder(tree.Abs(QStringLiteral("music")));
    QStringList paths;
    for (const TWideSong& song : store.SongList) paths << song[path];
    // The song in Sub comes before the files beside it. In the folder itself a.mp3 precedes b.wav
    // because the scan goes by extension, mp3 before wav.
    EXPECT_EQ(paths, (QStringList{tree.Abs(QStringLiteral("music/Sub/c.mp3")), tree.Abs(QStringLiteral("music/a.mp3")),
                                  tree.Abs(QStringLiteral("music/b.wav"))}));
    // Busy is switched on once and off once for the whole run, not for each file or sub-folder.
    EXPECT_EQ(view.busy, (QList<bool>{true, false}));
    // With rows whose lengths add up to zero the brackets appear but stay empty, unlike the text
    // for a list without rows.
    EXPECT_EQ(view.status, u"3 Files Loaded ()");

    store.FolderOptions.relativ = true;
    tree.Write(QStringLiteral("prog/Music/x.ogg"));
    store.AddFolder(tree.Abs(QStringLiteral("prog")));
    EXPECT_EQ(store.SongList.back()[path], u"Music/x.ogg");

    // A cancelled run adds nothing more and clears the flag when it ends.
    store.FolderOptions.cancelled = true;
    store.AddFolder(tree.Abs(QStringLiteral("music")));
    // Four rows are the three from music and the one from prog. Had the cancelled run added songs,
    // there would be more.
    EXPECT_EQ(store.SongList.size(), 4u);
    EXPECT_FALSE(store.FolderOptions.cancelled);
}

TEST_F(SongStoreTest, AddFolderTakesTheFurtherTypesAfterTheFourOnlyWithMoreFormats) {
    // Neither list of expected files has n.mp2 or o.ape, so both must be left out in either mode.
    // p.FLAC stands for an ending in upper case.
    const QStringList names{"a.aac", "b.aif", "c.aiff", "d.flac", "e.m4a", "f.m4b", "g.mp3", "h.mp4", "i.oga",
                            "j.ogg", "k.opus", "l.wav", "m.wma", "n.mp2", "o.ape", "p.FLAC"};
    for (const QString& name : names) tree.Write(QStringLiteral("tree/") + name);
    const QStringList four{"g.mp3", "l.wav", "j.ogg", "m.wma"};
    struct Case { const char* what; TagFormats formats; QStringList added; };
    const Case cases[] = {
        {"classic", TagFormats::Classic, four},
        {"more", TagFormats::More, four + QStringList{"d.flac", "p.FLAC", "k.opus", "i.oga", "e.m4a", "f.m4b", "h.mp4", "b.aif", "c.aiff"}},
    };
    for (const Case& c : cases) {
        store.Clear();
        store.Formats = c.formats;
        store.AddFolder(tree.Abs(QStringLiteral("tree")));
        QStringList added;
        for (const TWideSong& song : store.SongList) added << song[path].mid(tree.Abs(QStringLiteral("tree/")).size());
        // The scan takes the folder's files extension by extension, in any
        // letter case; within one extension in listing order.
        EXPECT_EQ(QSet<QString>(added.begin(), added.end()), QSet<QString>(c.added.begin(), c.added.end())) << c.what;
        // The first four have a fixed order, mp3, wav, ogg, wma, because each of these extensions
        // occurs once in the folder.
        EXPECT_EQ(added.mid(0, 4), four) << c.what;
        // Empty files: every row is named after its file, as the fallback does.
        for (const TWideSong& song : store.SongList) EXPECT_EQ(song[title], PathNames::FileNameOf(song[path])) << c.what;
    }
}

TEST_F(SongStoreTest, ArgumentsAddFilesAndFoldersAndNothingForMissingPaths) {
    tree.Write(QStringLiteral("dir/one.mp3"));
    const QString song = tree.Write(QStringLiteral("x.QBL"));
    // A path that does not exist is dropped here, whereas AddFile makes a row of it. The file
    // ending in .QBL becomes a row under its own path.
    store.AddArguments({song, tree.Abs(QStringLiteral("dir")), tree.Abs(QStringLiteral("missing"))});
    ASSERT_EQ(store.SongList.size(), 2u);
    EXPECT_EQ(store.SongList[0][path], song);
    EXPECT_EQ(store.SongList[1][path], tree.Abs(QStringLiteral("dir/one.mp3")));
    EXPECT_EQ(view.status, u"2 Files Loaded ()");
}

// The store keeps the play time as rows come and go; whatever the order of
// changes, it must read as a pass over the rows does. The search result,
// row numbers into SongList, must keep the rows the search found, as copies
// of them would.
TEST_F(SongStoreTest, RunningTotalAndTheSearchResultFollowEveryChange) {
    // Texts that are empty or no length at all are among these on purpose of the comparison: the
    // running total must treat them exactly as a fresh pass over the rows does.
    const QString lengths[] = {"0:00", "3:05", "59:58", "0:59:59", "1:02:05", "123:45:06", "abc", "", "7:5", "1:2:3x", "99:59"};
    // The literal is split after the byte-order mark because a hex escape takes in all hex digits
    // that follow, and the "A" would become part of it.
    const QString playlist = tree.Write(QStringLiteral("l.qbl"), "\xEF\xBB\xBF" "A|a|1:00|||||a.mp3\r\nB|b|1:02:05|||||b.mp3\r\n");
    // Decoding fails on its second line, so the reader takes back the rows it added.
    const QString broken = tree.Write(QStringLiteral("broken.qbl"),
                                      "\xEF\xBB\xBF" "A|a|1:00|||||a.mp3\r\nB|\xF0\x9D\x84\x9E|1:00|||||b.mp3\r\n");
    // The fixed seed gives the same sequence of steps in each run, so a step number in a failure
    // message can be reached again.
    std::mt19937 random(7);
    const auto below = [&random](size_t bound) { return bound == 0 ? size_t(0) : size_t(random() % bound); };
    const auto someRanges = [&](size_t rows) {
        RowRanges ranges;
        for (size_t i = 0, count = 1 + below(3); i < count; ++i) {
            // The first row runs from -1 to one past the last row, and up to three more rows
            // follow it. The ranges can therefore cross both ends of the list and overlap each
            // other.
            const int first = int(below(rows + 2)) - 1;
            ranges.push_back({first, first + int(below(4))});
        }
        return ranges;
    };
    TWideSongArray found;  // what the result must hold
    for (int step = 0; step < 3000; ++step) {
        // Out of 104 values, 45 append and 20 delete, so the list tends to grow between the rarer
        // clearings. The others are 5 clear, 8 search, 4 leave search mode, 4 truncate, 6 swap, 8
        // read a playlist and 4 sort.
        const size_t action = below(104);
        QString error;
        if (action < 45) {
            store.AppendSong(Row(QStringLiteral("a"), lengths[below(std::size(lengths))]));
        } else if (action < 65) {
            const RowRanges ranges = someRanges(store.ShownList().size());
            // The copies lose rows only when the result is the shown list. Otherwise the deletion
            // hits SongList, and the result must keep its rows even though their numbers shift or
            // the songs are gone.
            if (store.SearchMode) {
                const RowRanges joined = JoinedRanges(ranges, int(found.size()));
                EraseRanges(found, joined, [](TWideSong&) {});
            }
            store.LVDeleteSelected(ranges);
        } else if (action < 70) {
            // The expected copies are left alone, since clearing the playlist must not empty the
            // result.
            store.Clear();
        } else if (action < 78) {
            // What the search does: FoundList from SongList, and its time handed over.
            std::vector<uint32_t> rows;
            found.clear();
            int64_t seconds = 0;
            for (size_t row = 0; row < store.SongList.size(); ++row) {
                if (random() % 2 == 0) continue;
                rows.push_back(uint32_t(row));
                found.push_back(store.SongList[row]);
                // A text that cannot be read as a length counts as zero seconds.
                seconds += SecondsOfLengthText(store.SongList[row][length]).value_or(0);
            }
            store.FoundList.SetRows(std::move(rows));
            // The store is handed the result's time along with its rows; in search mode the check
            // of the shown time at the end of the step relies on it.
            store.SetFoundListSeconds(seconds);
            store.SearchMode = true;
        } else if (action < 82) {
            store.SearchMode = false;
        } else if (action < 86) {
            // The new size goes from zero to one more than the list has, so a cut that removes
            // nothing is tried too.
            store.TruncateSongList(below(store.SongList.size() + 2));
        } else if (action < 92) {
            // What a background read does: copy, append apart, swap in.
            SongStore own;
            own.CopySongListFrom(store);
            for (size_t i = 0, count = below(5); i < count; ++i) own.AppendSong(Row(QStringLiteral("b"), lengths[below(std::size(lengths))]));
            store.SwapSongList(own);
        } else if (action < 100) {
            // The return value is not looked at: whether the read succeeds or fails, the checks
            // below demand that rows and total agree.
            ReadPlaylist(store, action < 96 ? playlist : broken, &error);
        } else {
            // A header click: the shown list in a new order.
            const std::vector<uint32_t> order = SongOrder(store.ShownList(), int(below(SongFieldCount)), action % 2 == 0);
            // Outside search mode SongList is what gets reordered. The result must then still name
            // the same songs, so the expected copies keep their order.
            if (store.SearchMode) ApplySongOrder(found, order);
            store.ApplyShownOrder(order);
        }
        ASSERT_EQ(store.FoundList.size(), found.size()) << "step " << step << ", action " << action;
        // Rows are compared whole, not by artist, as many of them share the artist "a" and differ
        // only in length.
        for (size_t i = 0; i < found.size(); ++i) ASSERT_EQ(store.FoundList[i], found[i]) << "step " << step << ", row " << i;
        // The count is that of the shown list while the time is that of the whole playlist, here
        // summed afresh from its rows.
        ASSERT_EQ(store.CountText(), QString::number(store.ShownList().size()) + store.LoadedSuffix + u' ' + TotalLengthText(store.SongList))
            << "step " << step << ", action " << action;
        const SongRows shown = store.ShownList();
        ASSERT_EQ(shown.empty() ? QString() : TotalLengthTextOfSeconds(store.ShownListSeconds()), TotalLengthText(shown)) << "step " << step;
    }
}

// What "Rückgängig" must give back: both lists, their play times, the
// search mode and the current row.
struct ListsSeen {
    QStringList songs;
    QStringList found;
    // Tells whether the result holds rows of its own or row numbers into SongList; taking a change
    // back must restore this too, not just the same songs.
    bool foundHoldsOwnRows;
    QString countText;
    int64_t shownSeconds;
    bool searchMode;
    int currentIndex;
    bool operator==(const ListsSeen&) const = default;
};

ListsSeen Seen(const SongStore& store) {
    // Artists are enough to identify rows here, because the test names them r0 to r6 without
    // repeats.
    return {Artists(store.SongList), Artists(store.FoundList), store.FoundList.HoldsOwnRows(), store.CountText(),
            store.ShownListSeconds(), store.SearchMode, store.CurrentIndex};
}

TEST_F(SongStoreTest, ADeletionOrClearingTakenBackGivesBackBothListsAsTheyWere) {
    // The ranges are meant for whichever list is shown. With the five found rows, {6, 6} lies
    // outside and "every other row" removes rows 0, 2 and 4. Deleting no row must also return a
    // state that can be restored.
    const struct {
        const char* what;
        std::function<SongStore::ListState(SongStore&)> change;
    } changes[] = {
        {"the first row", [](SongStore& s) { return s.DeleteSelectedForUndo({{0, 0}}); }},
        {"the last row", [](SongStore& s) { return s.DeleteSelectedForUndo({{int(s.ShownList().size()) - 1, 99}}); }},
        {"every other row", [](SongStore& s) { return s.DeleteSelectedForUndo({{4, 4}, {0, 0}, {2, 2}, {6, 6}}); }},
        {"overlapping ranges", [](SongStore& s) { return s.DeleteSelectedForUndo({{2, 3}, {1, 2}, {5, 5}}); }},
        {"all rows", [](SongStore& s) { return s.DeleteSelectedForUndo({{0, 99}}); }},
        {"no row", [](SongStore& s) { return s.DeleteSelectedForUndo({{50, 60}}); }},
        {"Clear", [](SongStore& s) { return s.ClearForUndo(); }},
    };
    // SearchMode and the kind of result vary independently, so a result that is kept but not shown
    // has to survive a change of SongList as well.
    const struct {
        const char* what;
        bool searchMode;
        bool ownFoundRows;
    } lists[] = {
        {"all songs shown", false, false},
        {"found rows shown", true, false},
        {"found rows of their own shown", true, true},
        {"all songs shown, a result of own rows kept", false, true},
    };
    // The minutes are powers of two, so no two different sets of rows have the same total, and a
    // wrong set cannot pass by its time.
    const QString lengths[] = {QStringLiteral("1:00"), QStringLiteral("2:00"), QStringLiteral("4:00"), QStringLiteral("8:00"),
                               QStringLiteral("16:00"), QStringLiteral("32:00"), QStringLiteral("64:00")};
    for (const auto& list : lists) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(list.what) + ", " + change.what);
            store.Clear();
            for (int i = 0; i < 7; ++i) store.AppendSong(Row(QStringLiteral("r%1").arg(i), lengths[i]));
            store.FoundList.SetRows({1, 2, 4, 5, 6});
            // The rows are copied into a new array before the call replaces the contents of the
            // result they are read from.
            if (list.ownFoundRows) store.FoundList.SetOwnRows({store.FoundList.begin(), store.FoundList.end()});
            store.SetFoundListSeconds(2 + 4 + 16 + 32 + 64);
            store.SearchMode = list.searchMode;
            store.CurrentIndex = 3;
            const ListsSeen before = Seen(store);

            // The returned state is all that is kept for going back, and it is moved into
            // RestoreListState, so each one is used once.
            SongStore::ListState state = change.change(store);
            // Searched again and shown otherwise meanwhile: taking back still gives back what was.
            store.FoundList.SetRows({0});
            store.SearchMode = !store.SearchMode;
            store.CurrentIndex = 0;
            view.counts.clear();
            store.RestoreListState(std::move(state));
            EXPECT_EQ(Seen(store), before);
            // The count is that of the list shown after the restore, which is the result again
            // where the case began in search mode.
            EXPECT_EQ(view.counts, (QList<int>{0, int(store.ShownList().size())}));
        }
    }
}

// Every listener hears each change: before SongList changes, with the old
// rows; a refresh in search mode searches again before anyone hears of the
// new shown list.
TEST_F(SongStoreTest, EachListenerHearsTheChangesInTheirOrder) {
    store.AppendSong(Row(QStringLiteral("x")));
    store.AppendSong(Row(QStringLiteral("y")));
    QStringList heard;
    for (const QString& listener : {QStringLiteral("1"), QStringLiteral("2")}) {
        // Builds a handler that notes the event, the listener and the sizes at that moment.
        // "search1:0/2" means that listener 1 heard of a search with no shown rows and two songs.
        // The listener's name is captured by value because the loop variable is gone when the
        // signal comes.
        const auto hear = [&, listener](const char* what) {
            return [&heard, &store = store, listener, what] {
                heard << QString::fromLatin1(what) + listener + u':' + QString::number(store.ShownList().size()) + u'/' + QString::number(store.SongList.size());
            };
        };
        QObject::connect(&events, &SongStoreEvents::BeforeSongListChange, hear("before"));
        QObject::connect(&events, &SongStoreEvents::SearchAgain, hear("search"));
        QObject::connect(&events, &SongStoreEvents::ShownListChanged, hear("shown"));
    }
    // The last listener is the search.
    QObject::connect(&events, &SongStoreEvents::SearchAgain, [&] { store.FoundList.SetRows({1}); });
    store.SearchMode = true;
    store.RefreshList();
    // Qt calls handlers in the order they were connected, so both listeners still see an empty
    // result when the search is announced. The search then fills it with one row, and "shown"
    // reports that row.
    EXPECT_EQ(heard, (QStringList{"search1:0/2", "search2:0/2", "shown1:1/2", "shown2:1/2"}));
    heard.clear();
    store.Clear();
    // Before the clearing the one found row is still shown. Afterwards search mode is off, so no
    // new search is announced.
    EXPECT_EQ(heard, (QStringList{"before1:1/2", "before2:1/2", "shown1:0/0", "shown2:0/0"}));
}

// A search reading SongList on another thread stops before the list changes
// under it, whichever way the list changes.
TEST_F(SongStoreTest, EveryChangeOfTheSongListCallsTheHookBeforeItChanges) {
    const QString playlist = tree.Write(QStringLiteral("l.qbl"), "\xEF\xBB\xBF" "A|a|1:00|||||a.mp3\r\n");
    struct Case {
        const char* name;
        std::function<void(SongStore&)> change;
    };
    // Each change must leave a list other than x, y; otherwise the last check of the loop could
    // not tell that it took place.
    const Case cases[] = {
        {"AppendSong", [](SongStore& s) { s.AppendSong(Row(QStringLiteral("new"))); }},
        {"AddFile", [this](SongStore& s) { s.AddFile(tree.Abs(QStringLiteral("missing.mp3")), false); }},
        {"TruncateSongList", [](SongStore& s) { s.TruncateSongList(1); }},
        {"LVDeleteSelected", [](SongStore& s) { s.LVDeleteSelected({{0, 0}}); }},
        {"Clear", [](SongStore& s) { s.Clear(); }},
        {"ReadPlaylist", [&playlist](SongStore& s) { ReadPlaylist(s, playlist, nullptr); }},
        {"SwapSongList", [](SongStore& s) {
             // This store has no events object, so only the store under test can call the hook.
             SongStore other;
             other.AppendSong(Row(QStringLiteral("other")));
             s.SwapSongList(other);
         }},
        {"CopySongListFrom", [](SongStore& s) { s.CopySongListFrom(SongStore()); }},
    };
    for (const Case& c : cases) {
        store.Clear();
        store.AppendSong(Row(QStringLiteral("x")));
        store.AppendSong(Row(QStringLiteral("y")));
        // Keeps the rows as they are at each call. Only the first call has to see the old rows, so
        // a change may announce itself more than once.
        QList<QStringList> seen;
        const QMetaObject::Connection hook = QObject::connect(&events, &SongStoreEvents::BeforeSongListChange, [&] { seen << Artists(store.SongList); });
        c.change(store);
        // The handler writes to a list that ends with this round, so it has to be gone before the
        // next case changes the store.
        QObject::disconnect(hook);
        ASSERT_FALSE(seen.isEmpty()) << c.name;
        EXPECT_EQ(seen.first(), (QStringList{QStringLiteral("x"), QStringLiteral("y")})) << c.name;
        EXPECT_NE(Artists(store.SongList), seen.first()) << c.name;
    }
    // Deleting nothing and leaving search mode change no row.
    int calls = 0;
    // The list is empty by now, as the last case copied an empty store. The three calls below
    // therefore have no row to change.
    QObject::connect(&events, &SongStoreEvents::BeforeSongListChange, [&] { ++calls; });
    store.LVDeleteSelected({{7, 9}});
    store.ShowAll();
    store.HideAll();
    EXPECT_EQ(calls, 0);
}

}  // namespace
