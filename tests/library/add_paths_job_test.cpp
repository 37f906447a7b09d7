#include "library/add_paths_job.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

QStringList Paths(const SongStore& store) {
    QStringList paths;
    for (const TWideSong& song : store.SongList) paths << song[path];
    return paths;
}

// Runs the job and its apply step, as the window's runner would; a
// cancelled one is asked to stop before its work starts.
void RunToEnd(std::unique_ptr<StoreJob> job, bool cancel = false) {
    if (cancel) job->Progress().RequestCancel();
    job->Start({});
    job->Finish();
}

// Dropped files keep their full path; the files of a dropped folder follow
// the add-folder option, relative below the program folder.
TEST(AddPathsJob, ADroppedFolderTakesTheRelativeOptionAndADroppedFileDoesNot) {
    TempTree tree;
    const QString file = tree.Write(QStringLiteral("Music/single.mp3"));
    tree.Write(QStringLiteral("Music/Album/track.mp3"));
    tree.Write(QStringLiteral("Music/Album/cover.jpg"));
    SongStore store;
    store.SetProgramFolder(tree.Path());
    store.FolderOptions.relativ = true;
    QStringList errors = {QStringLiteral("not called")};
    RunToEnd(AddPathsJob(store, {tree.Abs(QStringLiteral("Music/Album")), file}, AddedPaths::Dropped,
                         [&](const QStringList& messages) { errors = messages; }));
    EXPECT_EQ(Paths(store), (QStringList{QStringLiteral("Music/Album/track.mp3"), file}));
    EXPECT_TRUE(errors.isEmpty());
}

// The open dialog's names are files whatever they are: a folder is a row.
TEST(AddPathsJob, FilesAreAddedAsTheyAreNamedEvenAFolder) {
    TempTree tree;
    const QString folder = tree.MakeDir(QStringLiteral("Folder.mp3"));
    tree.Write(QStringLiteral("Folder.mp3/inner.mp3"));
    const QString list = tree.Write(QStringLiteral("l.qbl"), "A|a|1:00|||||a.mp3\r\n");
    SongStore store;
    RunToEnd(AddPathsJob(store, {folder, list}, AddedPaths::Files, {}));
    EXPECT_EQ(Paths(store), (QStringList{folder, list}));
    EXPECT_TRUE(store.FileSources.isEmpty());
}

// Rows appended to a list with room, or to one that must grow, or read from
// a playlist into a copy: the same rows and play time either way; a
// cancelled job changes nothing.
TEST(AddPathsJob, TheStoreEndsTheSameWhetherRowsAreAppendedOrSwappedInAndACancelChangesNothing) {
    TempTree tree;
    const QString song = tree.Write(QStringLiteral("s.wav"));
    const QString list = tree.Write(QStringLiteral("l.QBL"), "A|listed|2:00|||||a.mp3\r\n");
    for (const int roomFor : {0, 10}) {
        SongStore store;
        store.SongList.reserve(roomFor);
        store.AppendSong({QStringLiteral("Old"), QStringLiteral("old"), QStringLiteral("1:00"), {}, {}, {}, {}, QStringLiteral("o.mp3")});
        RunToEnd(AddPathsJob(store, {song}, AddedPaths::Dropped, {}));
        RunToEnd(AddPathsJob(store, {list, song}, AddedPaths::Dropped, {}));
        EXPECT_EQ(Paths(store), (QStringList{"o.mp3", song, "a.mp3", song})) << roomFor;
        EXPECT_EQ(store.SongListSeconds(), 180) << roomFor;
        EXPECT_EQ(store.FileSources, QStringList{tree.Path() + u'/'}) << roomFor;

        RunToEnd(AddPathsJob(store, {list, song}, AddedPaths::Dropped, {}), true);
        EXPECT_EQ(store.SongList.size(), 4u) << roomFor;
        EXPECT_EQ(store.FileSources.size(), 1) << roomFor;
    }
}

// Another player's playlist, dropped or pasted, brings its entries, not a
// row named after itself; one that cannot be read is named in the errors.
TEST(AddPathsJob, OtherPlayersPlaylistsAddTheirEntries) {
    TempTree tree;
    const QString m3u = tree.Write(QStringLiteral("lists/mix.M3U"), "#EXTINF:61,A - B\r\n../gone.mp3\r\n");
    const QString xspf = tree.Write(QStringLiteral("lists/bad.xspf"), "not xml");
    for (const AddedPaths kind : {AddedPaths::Dropped, AddedPaths::Files}) {
        SongStore store;
        QStringList errors;
        RunToEnd(AddPathsJob(store, {m3u, xspf}, kind, [&](const QStringList& messages) { errors = messages; }));
        EXPECT_EQ(Paths(store), QStringList{tree.Abs(QStringLiteral("gone.mp3"))});
        ASSERT_EQ(store.SongList.size(), 1u);
        EXPECT_EQ(store.SongList[0][title], QStringLiteral("B"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(xspf)) << errors[0].toStdString();
    }
}

// The window's bar follows this: a lone playlist counts its entries, so a
// long one shows how far it is; several paths count one each.
TEST(AddPathsJob, ProgressCountsTheEntriesOfALonePlaylistElseEachPath) {
    TempTree tree;
    const QString m3u = tree.Write(QStringLiteral("mix.m3u"), "/gone/1.mp3\n/gone/2.mp3\n/gone/3.mp3\n");
    const QString song = tree.Write(QStringLiteral("A - B.mp3"));
    struct Case {
        QStringList paths;
        int64_t total;
    };
    for (const Case& test : {Case{{m3u}, 3}, Case{{m3u, song}, 2}}) {
        SongStore store;
        const auto job = AddPathsJob(store, test.paths, AddedPaths::Files, {});
        job->Start({});
        job->Finish();
        EXPECT_EQ(store.SongList.size(), 3u + (test.paths.size() - 1));
        EXPECT_EQ(job->Progress().Total(), test.total) << test.paths.size();
        EXPECT_EQ(job->Progress().Done(), test.total) << test.paths.size();
    }
}

}  // namespace
