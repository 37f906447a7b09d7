/*
 * Runs the clean command on playlists in a temporary folder and checks its three results: the kept
 * rows on standard output, the summary as the last line of standard error, and the exit status. A
 * second test covers calls that are refused.
 */
#include "support/run_cli.h"
#include "support/temp_tree.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QList<QByteArray> PathsOf(const QByteArray& playlistText) {
    QList<QByteArray> paths;
    for (const QByteArray& line : playlistText.split('\n')) {
        // The path is the field after the last bar, less the CR that split leaves:
        // "A|1|1:00|||||/x.mp3" with its CR gives "/x.mp3". The empty piece after the final
        // newline is skipped.
        if (!line.isEmpty()) paths << line.mid(line.lastIndexOf('|') + 1).chopped(1);
    }
    return paths;
}

// Trimmed first, since the closing newline would otherwise make the last piece empty.
QByteArray LastLine(const QByteArray& text) { return text.trimmed().split('\n').last(); }

TEST(CliClean, RemovesMissingAndRepeatedFilesAndSaysHowMany) {
    TempTree tree;
    const QByteArray a = tree.Write(QStringLiteral("a.mp3")).toUtf8();
    const QByteArray b = tree.Write(QStringLiteral("b.mp3")).toUtf8();
    // Only named, not written, so the rows that use it count as missing.
    const QByteArray gone = tree.Abs(QStringLiteral("gone.mp3")).toUtf8();
    // b twice, the missing file twice; "b.mp3" is relative to the playlist's folder.
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), "A|1|1:00|||||" + a + "\r\nA|2|1:00|||||" + gone + "\r\nA|3|1:00|||||" + b +
                                                                      "\r\nA|4|1:00|||||b.mp3\r\nA|5|1:00|||||" + gone + "\r\nA|6|1:00|||||" + a + "\r\n");
    // The rows are a, gone, b, b.mp3, gone, a. Removing duplicates keeps the first of each file
    // and drops b.mp3, the second gone and the second a. With both options the two gone rows count
    // as missing only, which leaves two duplicates.
    const struct {
        QStringList options;
        QList<QByteArray> paths;
        QByteArray status;
    } cases[] = {
        {{"--missing"}, {a, b, "b.mp3", a}, "removed 2 missing, 0 duplicates, 4 rows kept"},
        {{"--duplicates"}, {a, gone, b}, "removed 0 missing, 3 duplicates, 3 rows kept"},
        {{"--missing", "--duplicates"}, {a, b}, "removed 2 missing, 2 duplicates, 2 rows kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CliResult result = RunCli(QStringList{"clean", playlist} + c.options);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(PathsOf(result.out), c.paths);
        EXPECT_EQ(LastLine(result.err), c.status);
    }

    // With -o the writer's naming rule, and the file holds the kept rows.
    const CliResult written = RunCli({"clean", "--missing", playlist, "-o", tree.Abs(QStringLiteral("kept"))});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    // The name was given as "kept"; the command adds the extension.
    QFile kept(tree.Abs(QStringLiteral("kept.qbl")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(PathsOf(kept.readAll()), (QList<QByteArray>{a, b, "b.mp3", a}));
}

TEST(CliClean, WithoutARemovalOrAPlaylistItIsRefused) {
    TempTree tree;
    const QString playlist = tree.Write(QStringLiteral("list.qbl"), "A|1|1:00|||||/x.mp3\r\n");
    // Status 2 stands for a wrong call, here without a removal and then without a playlist. A
    // playlist that cannot be opened gives 1 and is named.
    EXPECT_EQ(RunCli({"clean", playlist}).exitCode, 2);
    EXPECT_EQ(RunCli({"clean", "--missing"}).exitCode, 2);
    const CliResult missing = RunCli({"clean", "--missing", tree.Abs(QStringLiteral("none.qbl"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.qbl")) << missing.err.toStdString();
}

}  // namespace
