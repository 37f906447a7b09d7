/*
 * Runs TAddFolderRun against real files in a temporary tree and checks which paths end up in the
 * song list, in which order, and which counters are reported. The fixture lays out three audio
 * files, a store and a recording view; a test changes the settings, calls Run and reads the
 * result, the stored paths or the recorded progress. Cancelling works from inside the progress
 * callback, by setting a flag in the store's folder options. Store, view and recorded progress
 * live for a whole test, so a test with several cases has to reset what it compares between them.
 */
#include "library/song_store.h"
#include "library/song_store_view.h"
#include "support/temp_tree.h"
#include "tools/add_folder_run.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/recording_view.h"

namespace {

class AddFolderRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetView(&view);
        store.SetProgramFolder(tree.MakeDir(QStringLiteral("prog")));
        tree.Write(QStringLiteral("music/b.wav"));
        tree.Write(QStringLiteral("music/a.mp3"));
        tree.Write(QStringLiteral("music/Sub/c.mp3"));
        settings.location = tree.Abs(QStringLiteral("music"));
    }

    // Records a copy of the progress before handing it to watch, so a watch that cancels acts
    // after its report is stored. Reports pile up in seen across calls until a test clears it.
    TAddFolderProgress Run(const std::function<void(const TAddFolderProgress&)>& watch = {}) {
        TAddFolderRun run(store, [&](const TAddFolderProgress& progress) {
            seen.push_back(progress);
            if (watch) watch(progress);
        });
        return run.Run(settings);
    }

    // The stored paths, relative to the music folder where they lie in it.
    QStringList Paths() const {
        QStringList paths;
        const QString music = tree.Abs(QStringLiteral("music/"));
        for (const TWideSong& song : store.SongList) {
            paths << (song[path].startsWith(music) ? song[path].mid(music.size()) : song[path]);
        }
        return paths;
    }

    static TWideSong RowWithPath(const QString& pathText) {
        TWideSong song;
        song.Set(path, pathText);
        return song;
    }

    TempTree tree;
    SongStore store;
    RecordingView view;
    TAddFolderSettings settings;
    std::vector<TAddFolderProgress> seen;
};

TEST_F(AddFolderRunTest, AddsInScanOrderOrOnlyNewFilesInKeyOrder) {
    struct Case {
        const char* what;
        bool onlyNew;
        QStringList playlist;  // relative to the music folder; "other" is outside it
        QStringList added;
    };
    // With only-new on an empty list the files arrive in scan order, with Sub first; as soon as
    // the list holds a row they arrive in key order. There Sub/c.mp3 follows b.wav although 'S'
    // has a lower character code than 'a'.
    const Case cases[] = {
        {"plain: sub-folders first, then by type", false, {}, {"Sub/c.mp3", "a.mp3", "b.wav"}},
        {"only new with an empty playlist adds the plain way", true, {}, {"Sub/c.mp3", "a.mp3", "b.wav"}},
        {"only new skips what the playlist holds", true, {"a.mp3"}, {"b.wav", "Sub/c.mp3"}},
        {"only new adds the rest in key order", true, {"other"}, {"a.mp3", "b.wav", "Sub/c.mp3"}},
        {"letter case counts", true, {"A.MP3"}, {"a.mp3", "b.wav", "Sub/c.mp3"}},
        {"plain adds a file again", false, {"a.mp3"}, {"Sub/c.mp3", "a.mp3", "b.wav"}},
    };
    for (const Case& c : cases) {
        store.SongList.clear();
        for (const QString& existing : c.playlist) store.SongList.push_back(RowWithPath(tree.Abs("music/" + existing)));
        settings.onlyNew = c.onlyNew;
        const TAddFolderProgress result = Run();
        EXPECT_EQ(Paths().mid(c.playlist.size()), c.added) << c.what;
        // Files skipped as already present still count as found and read: with a.mp3 in the
        // playlist, found and read are 3 while added is 2.
        EXPECT_EQ(result.found, 3) << c.what;
        EXPECT_EQ(result.read, 3) << c.what;
        EXPECT_EQ(result.added, c.added.size()) << c.what;
    }
}

TEST_F(AddFolderRunTest, TypesSubFoldersAndHiddenFiles) {
    tree.Write(QStringLiteral("music/.hidden.ogg"));
    tree.Write(QStringLiteral("music/d.WMA"));
    tree.Write(QStringLiteral("music/notes.txt"));
    struct Case { const char* what; QStringList types; bool subfolders; QStringList added; };
    // Types are matched without regard to case (wma finds d.WMA), a leading dot does not hide a
    // file, and notes.txt belongs to no listed type.
    const Case cases[] = {
        {"all types", {"mp3", "wav", "ogg", "wma"}, true, {"Sub/c.mp3", "a.mp3", "b.wav", ".hidden.ogg", "d.WMA"}},
        {"only WMA", {"wma"}, true, {"d.WMA"}},
        {"no sub-folders", {"mp3", "wav"}, false, {"a.mp3", "b.wav"}},
        {"no type at all finds nothing", {}, true, {}},
    };
    for (const Case& c : cases) {
        store.SongList.clear();
        settings = {settings.location, c.subfolders, false, c.types};
        EXPECT_EQ(Run().found, c.added.size()) << c.what;
        EXPECT_EQ(Paths(), c.added) << c.what;
    }
}

TEST_F(AddFolderRunTest, FurtherTypesComeAfterTheFourAndOnlyWithMoreFormats) {
    for (const char* name : {"e.flac", "f.opus", "g.oga", "h.m4a", "i.m4b", "j.mp4", "k.aif", "l.AIFF", "m.aac", "n.ogg"}) {
        tree.Write(QStringLiteral("music/") + QString::fromLatin1(name));
    }
    // g.oga comes under the further types, not with ogg, and m.aac appears in neither list
    // although it is written above.
    const QStringList four{"Sub/c.mp3", "a.mp3", "b.wav", "n.ogg"};
    const QStringList further{"e.flac", "f.opus", "g.oga", "h.m4a", "i.m4b", "j.mp4", "k.aif", "l.AIFF"};
    struct Case { const char* what; TagFormats formats; QStringList types; QStringList added; };
    const Case cases[] = {
        {"more formats, all types", TagFormats::More, AudioFileTypeNames(TagFormats::More), four + further},
        {"classic formats: the four only, whatever is ticked", TagFormats::Classic, AudioFileTypeNames(TagFormats::More), four},
        {"one further type", TagFormats::More, {"m4a"}, {"h.m4a", "i.m4b", "j.mp4"}},
        {"a further type ticked under classic finds nothing", TagFormats::Classic, {"flac", "aiff"}, {}},
    };
    for (const Case& c : cases) {
        store.SongList.clear();
        // The store's formats limit the run, not the ticked types alone: flac and aiff under
        // Classic find nothing.
        store.Formats = c.formats;
        settings.types = c.types;
        settings.onlyNew = false;
        EXPECT_EQ(Run().found, c.added.size()) << c.what;
        EXPECT_EQ(Paths(), c.added) << c.what;
    }
}

TEST_F(AddFolderRunTest, RelativePathsAndASecondRunOfOnlyNew) {
    tree.Write(QStringLiteral("prog/Music/x.mp3"));
    store.FolderOptions.relativ = true;
    settings.location = tree.Abs(QStringLiteral("prog/Music"));
    Run();
    ASSERT_EQ(Paths(), QStringList{"Music/x.mp3"});
    // Only the location was set, so the default settings apply otherwise; the file is found again
    // but its relative entry is recognised as the same file.
    const TAddFolderProgress second = Run();
    EXPECT_EQ(second.found, 1);
    EXPECT_EQ(second.added, 0);  // the counter shows the rows really added
    EXPECT_EQ(Paths(), QStringList{"Music/x.mp3"});
}

TEST_F(AddFolderRunTest, CancelDuringTheScanAddsNothing) {
    bool clicked = false;
    const TAddFolderProgress result = Run([&](const TAddFolderProgress& progress) {
        // The flag is set once only: a report after the run has cleared it would otherwise set it
        // again and break the check below.
        if (progress.found >= 1 && !clicked) clicked = store.FolderOptions.cancelled = true;
    });
    EXPECT_EQ(result.found, 1);  // "Sub/c.mp3" was found before the cancel
    EXPECT_EQ(result.read, 0);
    EXPECT_EQ(result.added, 0);
    EXPECT_TRUE(store.SongList.empty());
    EXPECT_FALSE(store.FolderOptions.cancelled);  // cleared at the end of the run
    EXPECT_EQ(view.busy, QList<bool>({true, false}));
    EXPECT_EQ(view.counts, QList<int>({0, 0}));  // the list is refreshed all the same
}

TEST_F(AddFolderRunTest, CancelDuringAddingStopsBeforeTheNextFile) {
    bool clicked = false;
    const TAddFolderProgress result = Run([&](const TAddFolderProgress& progress) {
        if (progress.read >= 1 && !clicked) clicked = store.FolderOptions.cancelled = true;
    });
    EXPECT_EQ(Paths(), QStringList{"Sub/c.mp3"});
    EXPECT_EQ(result.found, 3);
    EXPECT_EQ(result.read, 1);  // keeps its last value
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.position, 3);
    EXPECT_FALSE(store.FolderOptions.cancelled);
    EXPECT_EQ(view.counts, QList<int>({0, 1}));
}

TEST_F(AddFolderRunTest, ReadCounterIsShownEverySeventhFile) {
    for (int i = 0; i < 12; ++i) tree.Write(QStringLiteral("music/more/%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    struct Case { bool onlyNew; QList<int> shownWhileAdding; };
    // With the 3 fixture files there are 15. A plain run shows the counter at the first file and
    // then at each seventh after it (1, 8, 15), an only-new run at 7 and 14.
    const Case cases[] = {{false, {1, 8, 15}}, {true, {7, 14}}};
    for (const Case& c : cases) {
        // One foreign row keeps the list non-empty, since only-new on an empty list would take the
        // plain way.
        store.SongList = {RowWithPath(QStringLiteral("other"))};
        settings.onlyNew = c.onlyNew;
        seen.clear();
        Run();
        QList<int> shown;
        // Leaves out the last report, whose count of 15 is checked separately, and keeps only
        // changes of the counter. Writing i + 1 < size also avoids the wrap-around of size() - 1
        // on an empty list.
        for (size_t i = 1; i + 1 < seen.size(); ++i) {
            if (seen[i].read != seen[i - 1].read) shown << seen[i].read;
        }
        EXPECT_EQ(shown, c.shownWhileAdding) << c.onlyNew;
        EXPECT_EQ(seen.back().read, 15);
        EXPECT_EQ(seen.back().added, 15);
        EXPECT_EQ(seen.back().position, seen.back().maximum);
    }
}

TEST_F(AddFolderRunTest, LocationsThatFindNothing) {
    tree.Write(QStringLiteral("list.txt"), "/nowhere/x.mp3\n");
    const QString locations[] = {tree.Abs(QStringLiteral("missing")), tree.Abs(QStringLiteral("list.txt")),
                                 tree.Abs(QStringLiteral("music/a.mp3"))};
    for (const QString& location : locations) {
        settings.location = location;
        const TAddFolderProgress result = Run();
        EXPECT_EQ(result.found, 0) << location.toStdString();
        EXPECT_EQ(result.added, 0) << location.toStdString();
        // The recording view gathers entries over all three runs, so the last one belongs to the
        // current run.
        EXPECT_EQ(view.busy.last(), false);
    }
    EXPECT_TRUE(store.SongList.empty());
}

}  // namespace
