/*
 * Checks reading and writing playlists as long-running work, with progress, cancelling and
 * failure. The first tests call WritePlaylist and ReadPlaylist directly with a JobProgress. The
 * others wrap work in a StoreJob: Start runs it on another thread, and Finish waits for it and
 * then applies the result on the calling thread, unless the job was cancelled or its work threw.
 * Destroying a started job also waits, after asking for a stop if the job was made with
 * JobOnClose::Cancel.
 */
#include "library/playlist_file.h"
#include "library/playlist_jobs.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "support/temp_tree.h"
#include "support/writing_in.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>

namespace {

const QByteArray Utf8Marker("\xEF\xBB\xBF");

// A file that cannot be opened gives a text of its own, so it does not pass for an empty one.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Rows for several megabytes of text, so a write takes several pieces; the
// texts hold what the encodings treat apart: umlauts, "+", a character of
// two UTF-16 units, a "|", a code page gap.
TWideSongArray ManyRows(int count) {
    TWideSongArray rows;
    for (int i = 0; i < count; ++i) {
        // The numbers vary the length of the rows, so the borders between pieces do not fall at
        // the same place in each row.
        rows.push_back({QStringLiteral("Ärtist+%1").arg(i % 50), QStringLiteral("Title €%1 \U0001D11E a|b long enough to fill the pieces").arg(i),
                        QStringLiteral("3:05"), QStringLiteral("Album \u0101"), QString::number(i % 12), QStringLiteral("2004"),
                        QStringLiteral("Pop"), QStringLiteral("/music/file %1.mp3").arg(i)});
    }
    return rows;
}

// Runs a job's two steps here, as the window would across its threads.
void RunToTheEnd(StoreJob& job) {
    // The order matters: Finish has to follow Start, and it blocks until the work is done, so the
    // result is in place when this returns.
    job.Start({});
    job.Finish();
}

TEST(WritePlaylist, PiecesGiveTheBytesOfTheWholeTextInEveryEncoding) {
    TempTree tree;
    const TWideSongArray rows = ManyRows(30000);
    const QString text = PlaylistText(rows);
    for (const int encoding : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf32LE,
                               TextEncoding::Utf32BE, TextEncoding::Utf7, TextEncoding::Ansi}) {
        // The expected bytes come from encoding the whole text in one go. A writer that split
        // U+1D11E between two pieces, or ended a UTF-7 run at a piece border, would differ from
        // them.
        QByteArray whole = TextCodecs::Marker(encoding);
        TextCodecs::AppendEncoded(whole, text, encoding);
        const QString fileName = tree.Abs(QStringLiteral("list%1.qbl").arg(encoding));
        JobProgress progress;
        QString error;
        ASSERT_TRUE(WritePlaylist(rows, fileName, WritingIn(encoding), &error, &progress)) << error.toStdString();
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of file contents.
        EXPECT_TRUE(FileBytes(fileName) == whole) << "encoding " << encoding;
        // A write counts its progress in rows, not bytes, and has to arrive exactly at the total.
        EXPECT_EQ(progress.Done(), int64_t(rows.size()));
        EXPECT_EQ(progress.Total(), int64_t(rows.size()));
    }
    // An empty list is the marker alone.
    QString error;
    ASSERT_TRUE(WritePlaylist({}, tree.Abs(QStringLiteral("empty.qbl")), WritingIn(TextEncoding::Utf8), &error));
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("empty.qbl"))), Utf8Marker);
}

TEST(WritePlaylist, AWriteThatFailsAfterItsFirstPiecesKeepsTheOldFile) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("list.qbl"), "old contents");
    const TWideSongArray rows = ManyRows(30000);
    // The system refuses the write past 1.5 MB (a file size limit stands in for a full disk).
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write call fail with "File too large" instead, so this has to happen before the limit is
    // lowered.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // 3 << 19 is 1572864 bytes, about half of what the 30000 rows need. Only the soft limit is
    // lowered, because a process without privileges may raise that one again but not the hard
    // limit.
    small.rlim_cur = 3 << 19;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    JobProgress progress;
    QString error;
    // The result is stored and checked later, so that the limit and the signal handler are
    // restored first; otherwise they would also affect the output of the test program and the
    // tests after it.
    const bool written = WritePlaylist(rows, fileName, WritingIn(TextEncoding::Utf8), &error, &progress);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, QStringLiteral("Cannot write file \"%1\". File too large").arg(fileName));
    EXPECT_GT(progress.Done(), 0) << "pieces were written before the failure";
    // The old contents can only survive if the pieces went to another file that replaces this one
    // at the end.
    EXPECT_EQ(FileBytes(fileName), "old contents");
    EXPECT_EQ(QDir(tree.Path()).entryList(QDir::Files), QStringList{QStringLiteral("list.qbl")}) << "no temporary file is left";
}

TEST(ReadPlaylist, ACancelledReadFailsAndAddsNothing) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "A|a|1:00|||||a.mp3\r\n");
    SongStore store;
    store.AppendSong({QStringLiteral("kept"), {}, QStringLiteral("2:00")});
    JobProgress progress;
    // Cancelling before the call makes the outcome certain; a cancel during the read would race
    // with such a short file.
    progress.RequestCancel();
    QString error;
    EXPECT_FALSE(ReadPlaylist(store, fileName, &error, &progress));
    EXPECT_EQ(store.SongList.size(), 1u);
    EXPECT_TRUE(store.FileSources.isEmpty());

    JobProgress counted;
    ASSERT_TRUE(ReadPlaylist(store, fileName, &error, &counted));
    // A read counts its progress in bytes of the file, unlike a write, which counts rows.
    EXPECT_EQ(counted.Total(), QFile(fileName).size());
    EXPECT_EQ(counted.Done(), counted.Total());
}

TEST(PlaylistReadJob, AppendsAsReadPlaylistDoesAndACancelledOneChangesNothing) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "A|a|1:00|||||a.mp3\r\nB|b|1:02:05|||||b.mp3\r\n");
    SongStore store;
    store.AppendSong({QStringLiteral("kept"), {}, QStringLiteral("2:00")});
    // The address of the text's buffer, kept to tell later whether the old row was moved over or
    // copied into new text.
    const QChar* keptText = store.SongList[0][artist].constData();
    QStringList outcomes;
    // Records each call of the callback, so the list also shows when there was none.
    const auto done = [&outcomes](bool read, const QString& error) { outcomes << (read ? QStringLiteral("read") : error); };

    const std::unique_ptr<StoreJob> cancelled = PlaylistReadJob(store, fileName, PlaylistLineBreaks::MenuRule, done);
    cancelled->Start({});
    // The work may already be complete at this point. Finish has to discard the result either way,
    // so the test does not depend on timing.
    cancelled->Progress().RequestCancel();
    cancelled->Finish();
    EXPECT_EQ(store.SongList.size(), 1u);
    EXPECT_TRUE(store.FileSources.isEmpty());
    EXPECT_EQ(store.CountText(), u"1 Files Loaded (2min )");
    EXPECT_TRUE(outcomes.isEmpty()) << "a cancelled job is not applied";

    RunToTheEnd(*PlaylistReadJob(store, fileName, PlaylistLineBreaks::MenuRule, done));
    ASSERT_EQ(store.SongList.size(), 3u);
    EXPECT_EQ(store.SongList[0][artist].constData(), keptText) << "the old rows are taken over, not made again";
    EXPECT_EQ(store.SongList[2][artist], u"B");
    EXPECT_EQ(store.FileSources, QStringList{tree.Path() + u'/'});
    // The total covers old and new rows: 2:00 + 1:00 + 1:02:05 is 3905 seconds, which is 1h 5min
    // 5sec.
    EXPECT_EQ(store.CountText(), u"3 Files Loaded (1h 5min 5sec)");

    const QString missing = tree.Abs(QStringLiteral("missing.qbl"));
    RunToTheEnd(*PlaylistReadJob(store, missing, PlaylistLineBreaks::DroppedRule, done));
    EXPECT_EQ(store.SongList.size(), 3u);
    // A read that fails does reach the callback, with its error, unlike a cancelled one, which
    // left no entry.
    EXPECT_EQ(outcomes, (QStringList{QStringLiteral("read"), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing)}));
}

TEST(PlaylistWriteJob, WritesTheRowsAndReportsAFailure) {
    TempTree tree;
    const TWideSongArray rows = {{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("1:00")}};
    QStringList outcomes;
    const auto done = [&outcomes](bool written, const QString& error) { outcomes << (written ? QStringLiteral("written") : error); };
    const std::unique_ptr<StoreJob> job = PlaylistWriteJob(rows, tree.Abs(QStringLiteral("out")), WritingIn(TextEncoding::Utf8), done);
    // A write is to be completed when the job is closed early, since stopping it would lose the
    // user's list.
    EXPECT_EQ(job->OnClose(), JobOnClose::Finish);
    RunToTheEnd(*job);
    // The row sets three fields; the other five are written empty, which gives the five bars after
    // the length.
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("out.qbl"))), Utf8Marker + "A|a|1:00|||||\r\n");
    RunToTheEnd(*PlaylistWriteJob(rows, tree.Abs(QStringLiteral("no/such/folder/out")), WritingIn(TextEncoding::Utf8), done));
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes[0], u"written");
    EXPECT_TRUE(outcomes[1].contains(tree.Abs(QStringLiteral("no/such/folder/out.qbl")))) << outcomes[1].toStdString();
}

TEST(StoreJob, AppliesOnceTheWorkIsDoneAndNotWhenCancelledOrFailed) {
    int applied = 0;
    // The job is a temporary that lives until the end of this statement, so it is still there
    // while RunToTheEnd uses it. Adding the result instead of setting it would reveal a second
    // call: 10 instead of 5.
    RunToTheEnd(*StoreJob::Make(JobOnClose::Cancel, [](JobProgress&) { return 5; }, [&applied](int& result) { applied += result; }));
    EXPECT_EQ(applied, 5);

    const std::unique_ptr<StoreJob> failing = StoreJob::Make(
        JobOnClose::Cancel, [](JobProgress&) -> int { throw std::runtime_error("no memory left"); }, [&applied](int&) { ++applied; });
    failing->Start({});
    // The exception thrown on the work's thread is carried over and appears in Finish, on the
    // caller's side, before anything is applied.
    EXPECT_THROW(failing->Finish(), std::runtime_error);
    EXPECT_EQ(applied, 5);
}

TEST(StoreJob, EndingAJobCancelsAReadButWaitsForAWrite) {
    // Work that runs until it is asked to stop: ending the job must ask.
    bool stopped = false;
    {
        const std::unique_ptr<StoreJob> read = StoreJob::Make(
            JobOnClose::Cancel,
            [&stopped](JobProgress& progress) {
                while (!progress.CancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Set only after the loop has seen the request. If the destructor did not wait for
                // the work, the check below could run before this line; if it did not ask, the
                // loop would never end.
                stopped = true;
                return 0;
            },
            [](int&) {});
        // Finish is not called on purpose: the end of the block destroys the job while its work is
        // still running.
        read->Start({});
    }
    EXPECT_TRUE(stopped);

    bool finished = false;
    {
        const std::unique_ptr<StoreJob> write = StoreJob::Make(
            JobOnClose::Finish,
            [&finished](JobProgress& progress) {
                // Gives the destructor time to start while the work is under way, so a stop
                // request made there would be seen by the next line.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // True needs both: the work ran to its end before the destructor returned, and
                // nobody asked it to stop.
                finished = !progress.CancelRequested();
                return 0;
            },
            [](int&) {});
        write->Start({});
    }
    EXPECT_TRUE(finished);
}

}  // namespace
