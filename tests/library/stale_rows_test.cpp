// Rows of missing files and rows that repeat a file, over small trees.
#include "base/parallel_parts.h"
#include "library/song_store.h"
#include "library/stale_rows.h"
#include "library/store_job.h"
#include "support/byte_named_files.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rows differ in their path alone, so a row can be kept or removed only for its path or its
// position.
TWideSong RowOf(const QString& path) { return TWideSong{"Artist", "Title", "3:00", "", "", "", "", path}; }

// The paths of the rows outside `removed`, in their order.
QStringList KeptPaths(const TWideSongArray& rows, const RowRanges& removed) {
    // Marking rows one by one makes the result independent of how the removed rows are cut into
    // ranges: 6 to 8 as one range or as three gives the same kept paths. Overlapping ranges do no
    // harm either.
    std::vector<bool> gone(rows.size(), false);
    for (const RowRange& range : removed) {
        // The last row of a range belongs to it, so a single row has first equal to last. Each
        // range must lie within the rows, as the index is not checked.
        for (int row = range.first; row <= range.last; ++row) gone[row] = true;
    }
    QStringList kept;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!gone[row]) kept << rows[row][path];
    }
    return kept;
}

// A program folder with a song, a playlist folder with another, and a name
// that is not UTF-8.
class StaleRows : public ::testing::Test {
protected:
    void SetUp() override {
        tree_.Write(QStringLiteral("program/here.mp3"));
        tree_.Write(QStringLiteral("lists/there.mp3"));
        tree_.Write(QStringLiteral("music/a.mp3"));
        tree_.Write(QStringLiteral("music/B.mp3"));
        // The byte E9 opens a three-byte sequence in UTF-8, but a dot follows it, so the name
        // cannot be decoded as UTF-8.
        notUtf8_ = WriteByteNamed(tree_.Abs(QStringLiteral("music")), "caf\xE9.mp3");
        // A fatal failure here keeps the test body from running with an empty path.
        ASSERT_FALSE(notUtf8_.isEmpty());
        // The music folder is registered neither here nor as a file source, so the tests name its
        // files by absolute path.
        store_.SetProgramFolder(tree_.Abs(QStringLiteral("program/")));
        store_.FileSources << tree_.Abs(QStringLiteral("lists/"));
    }
    TWideSongArray Rows(const QStringList& paths) const {
        TWideSongArray rows;
        for (const QString& p : paths) rows.push_back(RowOf(p));
        return rows;
    }
    // Only builds the path; the file need not exist, which the tests use for gone.mp3 and b.mp3.
    QString Music(const char* name) const { return tree_.Abs(QStringLiteral("music/")) + QString::fromUtf8(name); }

    TempTree tree_;
    SongStore store_;
    QString notUtf8_;
};

TEST_F(StaleRows, MissingFilesGoAndFilesPlaybackFindsStay) {
    const QStringList paths = {
        Music("a.mp3"),
        Music("gone.mp3"),                       // deleted
        QStringLiteral("here.mp3"),              // below the program folder
        QStringLiteral("there.mp3"),             // below a loaded playlist's folder
        QStringLiteral("nowhere.mp3"),           // relative, found nowhere
        notUtf8_,                                // a name that is not UTF-8
        Music("b.mp3"),                          // the file is B.mp3: letter case counts
        tree_.Abs(QStringLiteral("music")),      // a folder is no song
        QStringLiteral("C:\\Music\\win.mp3"),    // a Windows path never resolves here
    };
    // Rows 0, 2, 3 and 5 of the nine stay, so removed rows stand alone (1 and 4) as well as in a
    // run up to the last row (6 to 8).
    const QStringList kept = {Music("a.mp3"), QStringLiteral("here.mp3"), QStringLiteral("there.mp3"), notUtf8_};
    // The result must not depend on the number of parts the work is split into.
    for (const size_t parts : {1, 2, 3, 7}) {
        SCOPED_TRACE(parts);
        const ForcedParallelParts forced(parts);
        const TWideSongArray rows = Rows(paths);
        EXPECT_EQ(KeptPaths(rows, MissingRows(rows, store_)), kept);
    }
}

TEST_F(StaleRows, ACancelledCheckStopsAndCountsItsRows) {
    const TWideSongArray rows = Rows(QStringList(5000, Music("a.mp3")));
    JobProgress progress;
    MissingRows(rows, store_, &progress);
    EXPECT_EQ(progress.Total(), 5000);
    EXPECT_EQ(progress.Done(), 5000);

    // Cancelling before the call makes the count exact: no row may be counted, whatever the timing
    // of the threads.
    JobProgress cancelled;
    cancelled.RequestCancel();
    MissingRows(rows, store_, &cancelled);
    EXPECT_EQ(cancelled.Done(), 0);
}

TEST_F(StaleRows, TheFirstRowOfAFileStaysAndLaterOnesGo) {
    const QString a = Music("a.mp3");
    // The kept path is spelled as in the first row of its file, even where a later row has the
    // plainer spelling. For a, B, a, a the rows 2 and 3 go.
    const struct {
        const char* what;
        QStringList paths;
        QStringList kept;
    } cases[] = {
        {"no repeats", {a, Music("B.mp3")}, {a, Music("B.mp3")}},
        {"the same path thrice", {a, Music("B.mp3"), a, a}, {a, Music("B.mp3")}},
        {"written with ./ and //", {tree_.Abs(QStringLiteral("music/./a.mp3")), tree_.Abs(QStringLiteral("music//a.mp3")), a},
         {tree_.Abs(QStringLiteral("music/./a.mp3"))}},
        {"written with ..", {a, tree_.Abs(QStringLiteral("program/../music/a.mp3"))}, {a}},
        {"relative and absolute", {QStringLiteral("here.mp3"), tree_.Abs(QStringLiteral("program/here.mp3"))}, {QStringLiteral("here.mp3")}},
        {"letter case counts", {Music("B.mp3"), Music("b.mp3")}, {Music("B.mp3"), Music("b.mp3")}},
        {"not UTF-8", {notUtf8_, Music("cafe.mp3"), notUtf8_}, {notUtf8_, Music("cafe.mp3")}},
        {"missing files repeat too", {Music("gone.mp3"), Music("gone.mp3")}, {Music("gone.mp3")}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TWideSongArray rows = Rows(c.paths);
        EXPECT_EQ(KeptPaths(rows, DuplicateRows(rows, store_)), c.kept);
    }
}

}  // namespace
